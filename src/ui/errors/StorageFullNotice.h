#pragma once

#include "core/popups/PopupFactory.h"
#include "core/scenes/ZorbelNavigation.h"

#include <QPointer>

namespace engine {
class Storage;
}

namespace Zorbel {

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
    /// Runs `writes`, which the family asked for, and tells them over `owner` if the phone did not keep them all. The
    /// screen then shows what was kept, not what they asked for.
    bool Keeps(engine::Node* owner, const std::function<void()>& writes);

private:
    engine::Storage& storage_;
    IPopupFactory& popups_;
    QPointer<Vantrel::SingleChoicePopup> open_;
    rx::Lifetime life_;
};

void StorageFullNoticeInstaller(di::Container& app);

} // namespace Zorbel
