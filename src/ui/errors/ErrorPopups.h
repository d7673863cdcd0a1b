#pragma once

#include "core/popups/PopupFactory.h"

namespace Zorbel {

/// A popup with one button or two, and what each logs and does. A single button is the primary one.
struct ErrorPopup {
    /// ErrorPopup.qml and NetworkErrorPopup.qml have one button, RetryPopup.qml two; any other popup will do.
    engine::Blueprint blueprint = "ui/errors/NetworkErrorPopup.qml";
    IPopupFactory::Event primaryEvent = {};
    IPopupFactory::Event secondaryEvent = {};
    Vantrel::Popup::Action primaryAction = {};
    Vantrel::Popup::Action secondaryAction = {};

    void Show(IPopupFactory& popups, engine::Node* owner) const;
    /// This popup, or the one that tells of `error` when the device itself is at fault: the network and the service
    /// have nothing to do with it then, and trying again as it is would not help.
    ErrorPopup For(const rx::Error& error) const;
};

/// The popup of a fault of the device rather than of the network or the service, or null.
const char* DeviceFaultPopup(const rx::Error& error);

/// Passes `source` on, but for its error, which opens the popup and completes the stream:
///
///     CatchErrorAndShowPopup(controller_->Save(), *popups_, this, {.primaryAction = retry}).Subscribe(Life(), saved);
template <class T>
rx::Observable<T> CatchErrorAndShowPopup(const rx::Observable<T>& source, IPopupFactory& popups, engine::Node* owner,
                                         ErrorPopup popup = {}) {
    return source.template Catch<rx::Error>([&popups, owner = QPointer(owner), popup](const rx::Error& error) {
        popup.For(error).Show(popups, owner);
        return rx::Empty<T>();
    });
}

} // namespace Zorbel
