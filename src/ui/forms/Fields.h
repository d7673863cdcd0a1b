#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "ui/forms/ErrorFeedback.h"

namespace Zorbel {

/// A line of text that the user types. Blueprints use FormField.qml or CodeField.qml.
/// While `hasError`, the outline is coral and the blueprint's `errorTextId` is shown under it.
class FormField : public ErrorFeedback {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, text)

public:
    FormField();

Q_SIGNALS:
    /// Enter was pressed.
    void accepted();
};

/// A box to tick, with a text beside it. Blueprints use Checkbox.qml.
class Checkbox : public ErrorFeedback {
    Q_OBJECT
    ZORBEL_PROPERTY(bool, checked)

public:
    Checkbox();
};

/// An on/off switch. Blueprints use RadioButton.qml.
class RadioButton : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(bool, checked)

public:
    RadioButton();

    const rx::ReadOnlyReactiveProperty<bool>& State() const { return state_; }
    void SetValue(bool value) { checked.Set(value); }

private:
    rx::ReactiveProperty<bool> state_;
};

} // namespace Zorbel
