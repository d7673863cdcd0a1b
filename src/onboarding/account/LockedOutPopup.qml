import QtQuick
import Zorbel.Onboarding

MessagePopup {
    objectName: "LockedOutPopup"
    picture: Qt.resolvedUrl("art/code.svg")
    titleTextId: "onboarding/lockedOut/title"
    textId: "onboarding/lockedOut/text"
}
