import QtQuick
import Zorbel.Ui

// A child's first name, with the rule that it must follow shown when it does not.
FormField {
    objectName: "Name"
    picture: "person"
    mandatory: true
    errorTextId: "forms/nameRule"
}
