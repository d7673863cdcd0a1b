import QtQuick
import Zorbel.Onboarding

ChoicePopup {
    objectName: "GuardianConsentPopup"
    picture: "qrc:/ui/page/art/guardian.svg"
    titleTextId: "onboarding/guardian/title"
    textId: "onboarding/guardian/text"
    primaryTextId: "onboarding/guardian/agree"

    LegalLinks { width: parent.width }
}
