#include "ui/errors/ErrorPopups.h"

#include "platform/engine/storage/Storage.h"
#include "ui/errors/StorageFullNotice.h"

namespace Zorbel {

namespace {

constexpr char kStorageFullPopup[] = "ui/errors/StorageFullPopup.qml";

} // namespace

void ErrorPopup::Show(IPopupFactory& popups, engine::Node* owner) const {
    if (blueprint == engine::Blueprint(kStorageFullPopup) && owner) {
        if (auto* notice = owner->Scope().TryResolve<StorageFullNotice>())
            return notice->Tell(owner, primaryEvent, primaryAction);
    }
    auto& popup = popups.Create<Vantrel::Popup>(blueprint, owner, primaryEvent, secondaryEvent);
    if (auto* single = qobject_cast<Vantrel::SingleChoicePopup*>(&popup))
        single->Setup(primaryAction);
    else if (auto* choice = qobject_cast<Vantrel::DoubleChoicePopup*>(&popup))
        choice->Setup(primaryAction, secondaryAction);
}

ErrorPopup ErrorPopup::For(const rx::Error& error) const {
    const char* deviceFault = DeviceFaultPopup(error);
    if (!deviceFault)
        return *this;
    // One button, which closes: a popup of two has its giving up as the second, and trying again would not help.
    const bool ofTwo = secondaryEvent || secondaryAction;
    return {.blueprint = deviceFault,
            .primaryEvent = ofTwo ? secondaryEvent : primaryEvent,
            .primaryAction = ofTwo ? secondaryAction : primaryAction};
}

const char* DeviceFaultPopup(const rx::Error& error) {
    return rx::ErrorAs<engine::StorageFull>(error) ? kStorageFullPopup : nullptr;
}

} // namespace Zorbel
