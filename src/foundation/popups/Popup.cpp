/*
 * Turns button signals into click streams that carry any number of actions. `Start` adds closing
 * to the actions already set and replaces none.
 */
#include "foundation/popups/Popup.h"

namespace Vantrel {

ZORBEL_QML_TYPE(Popup);
ZORBEL_QML_TYPE(SingleChoicePopup);
ZORBEL_QML_TYPE(DoubleChoicePopup);

void Popup::AddAction(const rx::Observable<>& clicks, Action action) {
    // An empty `std::function` would throw when called, so it is never subscribed. The others last
    // as long as `Life()`.
    if (action)
        clicks.Subscribe(Life(), std::move(action));
}

LocalizedTextItem& Popup::Content() const {
    // A missing text ends in an exception here instead of a null dereference in `SetId` or
    // `SetReplacements`.
    return content() ? *content() : throw std::logic_error("The popup's blueprint names no content text");
}

SingleChoicePopup::SingleChoicePopup() {
    On(&SingleChoicePopup::clicked, [this] { clicks_.OnNext(); });
}

void SingleChoicePopup::Start() {
    Setup([this] { Close(); });
}

DoubleChoicePopup::DoubleChoicePopup() {
    On(&DoubleChoicePopup::primaryClicked, [this] { primaryClicks_.OnNext(); });
    On(&DoubleChoicePopup::secondaryClicked, [this] { secondaryClicks_.OnNext(); });
}

void DoubleChoicePopup::Setup(Action primaryAction, Action secondaryAction) {
    SetPrimary(std::move(primaryAction));
    SetSecondary(std::move(secondaryAction));
}

void DoubleChoicePopup::Start() {
    Setup([this] { Close(); }, [this] { Close(); });
}

} // namespace Vantrel
