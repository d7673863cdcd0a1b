import QtQuick
import Zorbel.Onboarding

NotificationAccessExplanationPresenter {
    id: screen
    anchors.fill: parent

    NoticePage {
        picture: "art/notification.svg"
        titleTextId: "onboarding/notification/title"
        textId: "onboarding/notification/text"
        onNext: screen.nextClicked()
    }
}
