/*
 * Clears the error of a text field or checkbox as soon as its value changes, and copies the
 * switch's value to the property that State() hands out.
 */
#include "ui/forms/Fields.h"

namespace Zorbel {

ZORBEL_QML_TYPE_AS(FormField, "FormFieldBase");
ZORBEL_QML_TYPE_AS(Checkbox, "CheckboxBase");
ZORBEL_QML_TYPE_AS(RadioButton, "RadioButtonBase");

FormField::FormField() {
    On(&FormField::textChanged, [this] { hasError.Set(false); });
}

Checkbox::Checkbox() {
    On(&Checkbox::checkedChanged, [this] { hasError.Set(false); });
}

RadioButton::RadioButton() {
    // Serves a tap and SetValue alike, since both change `checked`.
    On(&RadioButton::checkedChanged, [this] { state_.Set(checked()); });
}

} // namespace Zorbel
