import QtQuick
import Zorbel.Onboarding

CameraAccessExplanationPresenter {
    id: screen
    anchors.fill: parent

    NoticePage {
        picture: "art/camera.svg"
        titleTextId: "onboarding/camera/title"
        textId: "onboarding/camera/text"
        onNext: screen.nextClicked()
    }
}
