import QtQuick
import Zorbel.Onboarding

ChoicePopup {
    objectName: "AccountMayExistPopup"
    picture: Qt.resolvedUrl("art/exists.svg")
    titleTextId: "onboarding/mayExist/title"
    textId: "onboarding/mayExist/text"
    primaryTextId: "onboarding/login/logIn"
    primaryPicture: "next"
}
