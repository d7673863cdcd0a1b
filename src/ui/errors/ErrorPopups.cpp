#include "ui/errors/ErrorPopups.h"

#include "backend/transport/http/BackendExceptions.h"

namespace Zorbel {

engine::Blueprint ErrorPopupFor(const rx::Error& error, bool retry) {
    if (rx::ErrorAs<Vantrel::NetworkException>(error))
        return retry ? "ui/errors/RetryPopup.qml" : "ui/errors/NetworkErrorPopup.qml";
    return retry ? "ui/errors/ErrorRetryPopup.qml" : "ui/errors/ErrorPopup.qml";
}

void ErrorPopup::Show(IPopupFactory& popups, engine::Node* owner, const rx::Error& error) const {
    auto& popup = popups.Create<Vantrel::Popup>(blueprint ? blueprint : ErrorPopupFor(error, retry), owner,
                                                primaryEvent, secondaryEvent);
    if (auto* single = qobject_cast<Vantrel::SingleChoicePopup*>(&popup))
        single->Setup(primaryAction);
    else if (auto* choice = qobject_cast<Vantrel::DoubleChoicePopup*>(&popup))
        choice->Setup(primaryAction, secondaryAction);
}

} // namespace Zorbel
