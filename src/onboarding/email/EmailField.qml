import QtQuick
import Zorbel.Onboarding

FormField {
    labelTextId: "onboarding/email/label"
    hintTextId: "onboarding/email/hint"
    picture: "mail"
    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
}
