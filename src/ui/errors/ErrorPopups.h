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
};

/// Passes `source` on, but for its error, which opens the popup and completes the stream:
///
///     CatchErrorAndShowPopup(controller_->Save(), *popups_, this, {.primaryAction = retry}).Subscribe(Life(), saved);
template <class T>
rx::Observable<T> CatchErrorAndShowPopup(const rx::Observable<T>& source, IPopupFactory& popups, engine::Node* owner,
                                         ErrorPopup popup = {}) {
    return source.template Catch<rx::Error>([&popups, owner = QPointer(owner), popup] {
        popup.Show(popups, owner);
        return rx::Empty<T>();
    });
}

} // namespace Zorbel
