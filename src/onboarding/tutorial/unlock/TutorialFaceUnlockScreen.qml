import QtQuick
import Zorbel.Onboarding

TutorialFaceUnlockPresenter {
    id: screen

    anchors.fill: parent
    promptTextId: "tutorial/faceInCircle"
    checkLightingTextId: "tutorial/cannotSeeYou"
    getParentTextId: "tutorial/stillCannotSeeYou"
    faceUnlockValidatorCircle: circle
    unlockAnimator: panels.animator

    MirrorArea { id: mirror }

    FaceCircle {
        id: circle

        anchors.horizontalCenter: parent.horizontalCenter
        y: mirror.y + mirror.eyeLine + 20 - height / 2
        valid: screen.seen
        completion: panels.completion
    }

    UnlockPanels { id: panels; anchors.top: mirror.bottom; step: screen; promptPicture: "qrc:/ui/tips/art/face.svg" }
}
