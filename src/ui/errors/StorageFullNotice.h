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
          SettingsChoice, Reminder, Rename, Toothbrush, Photo, AddChild, FavoriteColor, SignUp, PayTheBrushing);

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
    /// The same for a change that `stream` stores as it is subscribed to, before it sends anything: if that is not all
    /// kept, the family is told as above and the stream ends empty, so that what follows it follows only a change that
    /// was kept. Once it was, a write that the stream makes later and the disk refuses (a mark that the backend has
    /// it) is the next sync's to make again: the stream ends there as though it had sent its value.
    rx::Observable<> Keeps(engine::Node* owner, FamilyChange change, const rx::Observable<>& stream);
    /// The same for a change that the backend makes first and `stream` stores as it sends it: if the phone refuses
    /// any of its writes, the family is told as above and the stream ends empty.
    template <class T>
    rx::Observable<T> KeepsAsItSends(engine::Node* owner, FamilyChange change, const rx::Observable<T>& stream) {
        return rx::Defer([=, this, owner = QPointer(owner)] {
            made_.OnNext(change);
            return stream.template Catch<rx::Error>([=, this](const rx::Error& error) {
                if (!IsRefusal(error))
                    return rx::Throw<T>(error);
                NotKept(owner);
                return rx::Empty<T>();
            });
        });
    }
    /// Each change as it is made, kept or not.
    rx::Observable<FamilyChange> Made() const { return made_; }

private:
    void NotKept(engine::Node* owner);
    static bool IsRefusal(const rx::Error& error);

    engine::Storage& storage_;
    IPopupFactory& popups_;
    QPointer<Vantrel::SingleChoicePopup> open_;
    /// A change was not kept, and the family has yet to close the popup that says so.
    bool unsaid_ = false;
    rx::Subject<FamilyChange> made_;
    rx::Lifetime life_;
};

void StorageFullNoticeInstaller(di::Container& app);

} // namespace Zorbel
