/*
 * Picks the popup for an error and opens it with its events and actions. A full disk is looked for
 * first, then a failed network, and anything else gets the general popup. Show puts the caller's
 * own blueprints between the first step and the others, so they can replace any popup but the one
 * for the full disk.
 */
#include "ui/errors/ErrorPopups.h"

#include "backend/transport/http/BackendExceptions.h"
#include "platform/engine/storage/Storage.h"
#include "ui/errors/StorageFullNotice.h"

namespace Zorbel {
namespace {

constexpr char kStorageFullPopup[] = "ui/errors/StorageFullPopup.qml";

void Open(IPopupFactory& popups, engine::Node* owner, const engine::Blueprint& blueprint,
          const IPopupFactory::Event& primaryEvent, const IPopupFactory::Event& secondaryEvent,
          const Vantrel::Popup::Action& primaryAction, const Vantrel::Popup::Action& secondaryAction) {
    auto& popup = popups.Create<Vantrel::Popup>(blueprint, owner, primaryEvent, secondaryEvent);
    // The blueprint decides the number of buttons: a popup with a single choice drops the
    // secondary action, and one of neither type opens with no action set.
    if (auto* single = qobject_cast<Vantrel::SingleChoicePopup*>(&popup))
        single->Setup(primaryAction);
    else if (auto* choice = qobject_cast<Vantrel::DoubleChoicePopup*>(&popup))
        choice->Setup(primaryAction, secondaryAction);
}

} // namespace

const char* DeviceFaultPopup(const rx::Error& error) {
    return rx::ErrorAs<engine::StorageFull>(error) ? kStorageFullPopup : nullptr;
}

engine::Blueprint ErrorPopupFor(const rx::Error& error, bool retry) {
    if (const char* deviceFault = DeviceFaultPopup(error))
        return deviceFault;
    if (rx::ErrorAs<Vantrel::NetworkException>(error))
        return retry ? "ui/errors/RetryPopup.qml" : "ui/errors/NetworkErrorPopup.qml";
    return retry ? "ui/errors/ErrorRetryPopup.qml" : "ui/errors/ErrorPopup.qml";
}

void ErrorPopup::Show(IPopupFactory& popups, engine::Node* owner, const rx::Error& error) const {
    if (const char* deviceFault = DeviceFaultPopup(error)) {
        // A popup of two gives up with its second button.
        const bool ofTwo = retry || secondaryEvent || secondaryAction;
        // With two buttons the primary one would try again, so the one button left takes the
        // secondary event and action, even where these are empty.
        const IPopupFactory::Event& event = ofTwo ? secondaryEvent : primaryEvent;
        const Vantrel::Popup::Action& action = ofTwo ? secondaryAction : primaryAction;
        // The notice keeps one popup up at a time, so a second failure reuses it. Without an owner
        // or a bound notice the popup is opened directly.
        if (auto* notice = owner ? owner->Scope().TryResolve<StorageFullNotice>() : nullptr)
            return notice->Tell(owner, event, action);
        return Open(popups, owner, deviceFault, event, {}, action, {});
    }
    // An unset blueprint counts as false, so the choice falls from notCarriedOut to blueprint and
    // then to the one for the error.
    const engine::Blueprint& chosen = notCarriedOut && !Vantrel::WentUnanswered(error) ? notCarriedOut : blueprint;
    Open(popups, owner, chosen ? chosen : ErrorPopupFor(error, retry), primaryEvent, secondaryEvent, primaryAction,
         secondaryAction);
}

} // namespace Zorbel
