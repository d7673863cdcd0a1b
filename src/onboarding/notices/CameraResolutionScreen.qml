import QtQuick
import Zorbel.Onboarding

NoticePresenter {
    id: screen
    anchors.fill: parent

    NoticePage {
        picture: "art/resolution.svg"
        titleTextId: "onboarding/resolution/title"
        textId: "onboarding/resolution/text"
        onNext: screen.nextClicked()
    }
}
