import QtQuick
import Zorbel.Onboarding

MessagePopup {
    objectName: "WrongCodePopup"
    picture: Qt.resolvedUrl("art/code.svg")
    titleTextId: "onboarding/wrongCode/title"
    textId: "onboarding/wrongCode/text"
}
