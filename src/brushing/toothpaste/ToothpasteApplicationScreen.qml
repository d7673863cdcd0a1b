import QtQuick
import Zorbel.Brushing

ToothpasteApplicationScreenPresenter {
    id: screen

    anchors.fill: parent
    putToothpasteVoice: title.textId
    putToothpasteSound: "toothpaste"
    waitTime: 8
    outroTime: 0.3
    animator: demoAnimator
    outroAnimator: outroAnimator
    opacity: 1 - outro.progress

    StateAnimator { id: demoAnimator; initial: "Squeeze"; AnimatorState { id: squeeze; name: "Squeeze"; length: 3 } }

    StateAnimator { id: outroAnimator; AnimatorState { id: outro; name: "Outro"; length: screen.outroTime } }

    Panel {
        id: board

        // Clear of the back button on the shortest screens.
        anchors { centerIn: parent; verticalCenterOffset: Math.max(-130, 900 - screen.height / 2) }
        width: 960
        height: 1340

        PopIn on scale {}

        LocalizedTextItem { id: title; x: 60; y: 60; width: 840; height: 220; textId: "brushing/toothpaste"; font.pixelSize: Theme.titleText }
        Rectangle { anchors.centerIn: demo; width: 820; height: width; radius: width / 2; color: "#CDF1F8"; antialiasing: true }
        ToothpasteDemo { id: demo; x: 30; y: 300; progress: squeeze.progress }
        LocalizedTextItem { x: 60; y: 1170; width: 840; height: 120; textId: "brushing/peaSized"; font.pixelSize: Theme.bodyText; color: Theme.slate }
    }

    BackButton { x: 44; y: 60; onClicked: screen.backClicked() }

    GameButton {
        objectName: "Next"
        anchors { horizontalCenter: parent.horizontalCenter; top: board.bottom; topMargin: 110 }
        textId: "common/next"
        picture: "next"
        enabled: screen.canGoOn
        greyWhenDisabled: !screen.canGoOn
        onClicked: screen.nextClicked()

        // Fills up until the screen goes on by itself.
        Item {
            x: Theme.outline
            y: Theme.outline
            width: overlay.width * screen.waited
            height: overlay.height
            clip: true

            Rectangle { id: overlay; width: 720 - 2 * Theme.outline; height: Theme.buttonHeight - 30; radius: height / 2; color: "#59FFFFFF" }
        }
    }
}
