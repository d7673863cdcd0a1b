/*
 * Fills the streak popup, as it is created, with two numbers that are injected by id.
 */
#include "core/streak/StreakHUD.h"
#include "foundation/popups/Popup.h"
#include "rewards/missions/MissionsPayload.h"

namespace Zorbel::Rewards {

/// What the streak counter of the missions scene opens.
class BrushingStreakPopupPresenter : public Vantrel::SingleChoicePopup {
    Q_OBJECT
    ZORBEL_PROPERTY(int, currentStreak)
    ZORBEL_PROPERTY(int, longestStreak)

    void Created() override {
        currentStreak.Set(*streakCount_);
        // The record is an optional binding; where it is absent the popup shows 0, while the
        // current streak must be bound.
        longestStreak.Set(longestStreak_ ? *longestStreak_ : 0);
    }

    engine::Injected<int> streakCount_{this, kStreakCount};
    engine::MaybeInjected<int> longestStreak_{this, kLongestStreak};
};
ZORBEL_QML_TYPE(BrushingStreakPopupPresenter);

} // namespace Zorbel::Rewards

#include "BrushingStreakPopup.moc"
