import QtQuick
import Zorbel.Onboarding

ChoicePopup {
    objectName: "SignedOutPopup"
    picture: "qrc:/onboarding/account/art/exists.svg"
    titleTextId: "onboarding/signedOut/title"
    textId: "onboarding/signedOut/text"
    primaryTextId: "onboarding/login/logIn"
    primaryPicture: "next"
    secondaryTextId: "common/close"
}
