import QtQuick
import Zorbel.Dashboard

ChoicePopup {
    objectName: "ChildConsentPopup"
    picture: "qrc:/ui/page/art/guardian.svg"
    titleTextId: "dashboard/consent/title"
    textId: "dashboard/form/consent"
    primaryTextId: "dashboard/form/agree"

    LegalLinks { width: parent.width }
}
