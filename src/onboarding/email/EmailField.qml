import QtQuick
import Zorbel.Onboarding

FormField {
    labelTextId: "onboarding/email/label"
    hintTextId: "onboarding/email/hint"
    errorTextId: "onboarding/email/rule"
    picture: "mail"
    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
}
