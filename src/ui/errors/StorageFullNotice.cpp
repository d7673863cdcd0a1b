#include "ui/errors/StorageFullNotice.h"

#include "platform/engine/storage/Storage.h"
#include "platform/rx/Errors.h"
#include "platform/rx/operators/Timing.h"

#include <memory>

namespace Zorbel {
namespace {

using namespace std::chrono_literals;

// A popup goes with its scene. One that went before the family could read it comes back in the next.
constexpr auto kCheck = 250ms;

} // namespace

StorageFullNotice::StorageFullNotice(engine::Storage& storage, IPopupFactory& popups,
                                     const ZorbelNavigationStateMachine& scenes, rx::IScheduler& frames)
    : storage_(storage), popups_(popups) {
    rx::Interval(frames, kCheck).Subscribe(life_, [this, &scenes] {
        if ((storage_.IsUntold() || unsaid_) && scenes.CurrentState().Value() != ZorbelNavigationScenes::Startup)
            Tell();
    });
}

void StorageFullNotice::Tell(engine::Node* owner, const IPopupFactory::Event& event, Vantrel::Popup::Action action) {
    if (!open_) {
        try {
            open_ = &popups_.Create("ui/errors/StorageFullPopup.qml", owner, event);
        } catch (const std::logic_error&) {
            return; // No scene is up to show it in yet.
        }
        open_->Setup([this] {
            storage_.Told();
            unsaid_ = false;
        });
    }
    if (action)
        open_->Setup(std::move(action));
}

bool StorageFullNotice::Keeps(engine::Node* owner, FamilyChange change, const std::function<void()>& writes) {
    made_.OnNext(change);
    if (storage_.Keeps(writes))
        return true;
    NotKept(owner);
    return false;
}

rx::Observable<> StorageFullNotice::Keeps(engine::Node* owner, FamilyChange change, const rx::Observable<>& stream) {
    return rx::Create([=, this, owner = QPointer(owner)](const rx::Observer<>& observer) {
        struct State {
            bool subscribing = true;
            bool refused = false;
            bool sent = false;
        };
        const auto state = std::make_shared<State>();
        const auto onError = [=](const rx::Error& error) {
            if (!IsRefusal(error))
                return observer.OnError(error);
            if (state->subscribing) {
                state->refused = true;
                return;
            }
            if (!state->sent)
                observer.OnNext();
            observer.OnCompleted();
        };
        rx::Subscription subscription;
        const bool kept = Keeps(owner, change, [&] {
            subscription = stream.Subscribe(
                [=] {
                    state->sent = true;
                    observer.OnNext();
                },
                onError, [observer] { observer.OnCompleted(); });
            state->subscribing = false;
            if (state->refused)
                throw engine::StorageFullError("The change was not kept");
        });
        state->subscribing = false;
        if (!kept)
            observer.OnCompleted();
        return subscription;
    });
}

bool StorageFullNotice::IsRefusal(const rx::Error& error) {
    return rx::ErrorAs<engine::StorageFull>(error) != nullptr;
}

// Told again, even of a disk that they knew to be full: what they asked for did not happen. A popup that goes with its
// scene before they closed it comes back in the next, even once a later write has been kept.
void StorageFullNotice::NotKept(engine::Node* owner) {
    storage_.Retell();
    unsaid_ = true;
    Tell(owner);
}

void StorageFullNoticeInstaller(di::Container& app) {
    app.Bind<StorageFullNotice>().Eager();
}

} // namespace Zorbel
