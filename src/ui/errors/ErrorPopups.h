#pragma once

#include "core/popups/PopupFactory.h"

namespace Zorbel {

/// The popup that tells a parent why something failed: no connection where the network was at fault (nothing came
/// back), that something went wrong for anything else, the backend's own error pages included. `retry` asks for a
/// second button to try again with. Every popup for a failure is chosen here, but in the onboarding, whose own handler
/// tells a request that went unanswered from a device that is offline.
engine::Blueprint ErrorPopupFor(const rx::Error& error, bool retry = false);

/// A popup with one button or two, and what each logs and does. A single button is the primary one.
struct ErrorPopup {
    /// In place of the one for the error. Any popup will do.
    engine::Blueprint blueprint = {};
    /// In place of that again where the error shows that the request was not carried out: for any error but that of
    /// a request that left and was never answered, which the backend may well have done.
    engine::Blueprint notCarriedOut = {};
    /// Whether the popup has two buttons, the primary one trying again.
    bool retry = false;
    IPopupFactory::Event primaryEvent = {};
    IPopupFactory::Event secondaryEvent = {};
    Vantrel::Popup::Action primaryAction = {};
    Vantrel::Popup::Action secondaryAction = {};

    /// A fault of the device itself takes the place of any popup, with one button that gives up: the network and the
    /// service have nothing to do with it then, and trying again as it is would not help.
    void Show(IPopupFactory& popups, engine::Node* owner, const rx::Error& error) const;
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
        popup.Show(popups, owner, error);
        return rx::Empty<T>();
    });
}

} // namespace Zorbel
