import QtQuick
import Zorbel.Onboarding

MessagePopup {
    objectName: "InvalidLinkPopup"
    picture: Qt.resolvedUrl("art/link.svg")
    titleTextId: "onboarding/invalidLink/title"
    textId: "onboarding/invalidLink/text"
}
