import QtQuick
import Zorbel.Onboarding

ChoicePopup {
    objectName: "AccountNotFoundPopup"
    picture: Qt.resolvedUrl("art/not-found.svg")
    titleTextId: "onboarding/notFound/title"
    textId: "onboarding/notFound/text"
    primaryTextId: "onboarding/getStarted"
    primaryPicture: "play"
}
