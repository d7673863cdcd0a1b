#pragma once

#include "core/popups/PopupFactory.h"
#include "core/scenes/ZorbelNavigation.h"
#include "platform/data/Enum.h"

#include <QPointer>

namespace engine {
class Storage;
}

namespace Zorbel {

/// Every change that the family makes to what the game stores. Each is made through `StorageFullNotice::Keeps`, as
/// one write that is kept whole or not at all, and is shown only once it is kept.
DATA_ENUM(FamilyChange, ClaimMission, FindStarfish, CountTheDay, Buy, Equip, BrushingGoal, SettingsSwitch,
          SettingsChoice, Reminder);

/// Tells the family that the phone's storage is full, over whatever scene is up, until they have closed the popup. The
/// start-up tells of its own downloads.
class StorageFullNotice {
public:
    StorageFullNotice(engine::Storage& storage, IPopupFactory& popups, const ZorbelNavigationStateMachine& scenes,
                      rx::IScheduler& frames);

    /// Opens the popup over `owner`, unless it is up already, and has its button run `action` too. A save that the
    /// family started tells of its own failure this way.
    void Tell(engine::Node* owner = nullptr, const IPopupFactory::Event& event = {},
              Vantrel::Popup::Action action = {});
    /// Runs `writes`, which make `change` that the family asked for, and tells them over `owner` if the phone did not
    /// keep them all. The screen then shows what was kept, not what they asked for.
    bool Keeps(engine::Node* owner, FamilyChange change, const std::function<void()>& writes);
    /// Each change as it is made, kept or not.
    rx::Observable<FamilyChange> Made() const { return made_; }

private:
    engine::Storage& storage_;
    IPopupFactory& popups_;
    QPointer<Vantrel::SingleChoicePopup> open_;
    rx::Subject<FamilyChange> made_;
    rx::Lifetime life_;
};

void StorageFullNoticeInstaller(di::Container& app);

} // namespace Zorbel
