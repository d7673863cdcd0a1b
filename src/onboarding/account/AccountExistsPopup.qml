import QtQuick
import Zorbel.Onboarding

ChoicePopup {
    objectName: "AccountExistsPopup"
    picture: Qt.resolvedUrl("art/exists.svg")
    titleTextId: "onboarding/exists/title"
    textId: "onboarding/exists/text"
    primaryTextId: "onboarding/login/logIn"
    primaryPicture: "next"
}
