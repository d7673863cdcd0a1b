import QtQuick
import Zorbel.Brushing

PostBrushingScreenPresenter {
    id: screen

    anchors.fill: parent
    backgroundMusic: "menu"
    instructionsAnimator: instructionsAnimator

    StateAnimator {
        id: instructionsAnimator

        initial: "Instructions"

        AnimatorState {
            id: instructions

            name: "Instructions"
            length: 7.5

            AnimatorEvent { time: 0.3; onFired: sounds.playAnimSound("brushing/afterwards") }
        }
    }

    AnimSoundEmitter { id: sounds }
    MirrorArea { id: mirror }

    AfterBrushingSteps {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: mirror.bottom; verticalCenterOffset: mirror.roomBelow / 2 }
        progress: instructions.progress
    }
}
