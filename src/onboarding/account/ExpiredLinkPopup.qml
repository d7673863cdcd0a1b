import QtQuick
import Zorbel.Onboarding

MessagePopup {
    objectName: "ExpiredLinkPopup"
    picture: Qt.resolvedUrl("art/link.svg")
    titleTextId: "onboarding/expiredLink/title"
    textId: "onboarding/expiredLink/text"
}
