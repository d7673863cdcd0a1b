import QtQuick
import Zorbel.Onboarding

MessagePopup {
    objectName: "WrongNumberPopup"
    picture: Qt.resolvedUrl("art/number.svg")
    titleTextId: "onboarding/wrongNumber/title"
    textId: "onboarding/wrongNumber/text"
}
