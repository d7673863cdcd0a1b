import QtQuick
import Zorbel.Dashboard

ChoicePopup {
    objectName: "ChildConsentPopup"
    picture: Theme.icon("parents")
    titleTextId: "dashboard/consent/title"
    textId: "dashboard/form/consent"
    primaryTextId: "dashboard/form/agree"

    LegalLinks { width: parent.width }
}
