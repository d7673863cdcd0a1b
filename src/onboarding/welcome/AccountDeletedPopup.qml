import QtQuick
import Zorbel.Onboarding

MessagePopup {
    objectName: "AccountDeletedPopup"
    picture: "qrc:/onboarding/account/art/not-found.svg"
    titleTextId: "onboarding/accountDeleted/title"
    textId: "onboarding/accountDeleted/text"
}
