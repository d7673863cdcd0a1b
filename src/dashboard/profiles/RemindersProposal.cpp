/*
 * Reports the state of its box as an analytics event and forces the reminders toggle to match,
 * once on creation and again at each change.
 */
#include "dashboard/shell/DashboardAnalytics.h"
#include "foundation/popups/Popup.h"
#include "foundation/preferences/Toggles.h"

namespace Zorbel::Dashboard {

/// Proposes daily reminders, with a box that stops it from doing so again.
class RemindersNotificationPopup : public Vantrel::DoubleChoicePopup {
    Q_OBJECT
    ZORBEL_PROPERTY(bool, doNotAskAgain)

    void Created() override {
        // Called before the parent touches anything, so a popup closed at once has still been
        // logged and has still set the toggle. Ticking the box and clearing it again logs both
        // changes and ends with the toggle forced on.
        Remember();
        On(&RemindersNotificationPopup::doNotAskAgainChanged, [this] { Remember(); });
    }

    void Remember() {
        using enum ParentalDashboardAnalyticsEvent;
        logger_->LogEvent(doNotAskAgain() ? ScreenEngagement_RemindersPopupDoNotShowAgain
                                          : ScreenEngagement_RemindersPopupShowAgain);
        toggle_->ForceAs(doNotAskAgain() ? Vantrel::ForcedState::Off : Vantrel::ForcedState::On);
    }

    engine::Injected<Vantrel::RemindersNotificationToggle> toggle_{this};
    engine::Injected<DashboardLogger> logger_{this};
};

ZORBEL_QML_TYPE(RemindersNotificationPopup);

} // namespace Zorbel::Dashboard

#include "RemindersProposal.moc"
