import QtQuick
import Zorbel.Brushing

PostBrushingScreenPresenter {
    id: screen

    readonly property var steps: [
        { picture: "../pause/art/spit.svg", textId: "brushing/stepSpit" },
        { picture: "art/rinse.svg", textId: "brushing/stepRinse" },
        { picture: "art/smile.svg", textId: "brushing/stepSmile" }
    ]
    readonly property int step: Math.min(steps.length - 1, Math.floor(instructions.progress * steps.length))

    anchors.fill: parent
    backgroundMusic: "menu"
    instructionsAnimator: instructionsAnimator
    onStepChanged: sounds.playAnimSound("pop")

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

    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: mirror.bottom; verticalCenterOffset: mirror.roomBelow / 2 }
        width: 1000
        height: 620

        PopIn on scale {}

        LocalizedTextItem { x: 50; y: 440; width: 900; height: 140; textId: screen.steps[screen.step].textId; font.pixelSize: 84 }

        Repeater {
            model: screen.steps

            Art {
                required property var modelData
                required property int index

                x: 30 + 290 * index
                y: 50
                z: index === screen.step ? 1 : 0
                width: 360
                source: modelData.picture
                scale: index === screen.step ? 1 : 0.58
                opacity: index <= screen.step ? 1 : 0.55

                Behavior on scale { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutBack } }
            }
        }
    }
}
