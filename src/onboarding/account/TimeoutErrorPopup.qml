import QtQuick
import Zorbel.Onboarding

MessagePopup {
    objectName: "TimeoutErrorPopup"
    picture: Qt.resolvedUrl("art/snail.svg")
    titleTextId: "onboarding/timeout/title"
    textId: "onboarding/timeout/text"
}
