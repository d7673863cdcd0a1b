import QtQuick
import Zorbel.Brushing

// Spit, rinse and smile, one after the other as `progress` goes from 0 to 1.
Panel {
    id: board

    property real progress

    readonly property var steps: [
        { picture: "../pause/art/spit.svg", textId: "brushing/stepSpit" },
        { picture: "art/rinse.svg", textId: "brushing/stepRinse" },
        { picture: "art/smile.svg", textId: "brushing/stepSmile" }
    ]
    readonly property int step: Math.min(steps.length - 1, Math.floor(progress * steps.length))

    width: 1000
    height: 620
    onStepChanged: sounds.playAnimSound("pop")

    PopIn on scale {}

    AnimSoundEmitter { id: sounds }
    LocalizedTextItem { x: 50; y: 440; width: 900; height: 140; textId: board.steps[board.step].textId; font.pixelSize: 84 }

    Repeater {
        model: board.steps

        Art {
            required property var modelData
            required property int index

            x: 30 + 290 * index
            y: 50
            z: index === board.step ? 1 : 0
            width: 360
            source: modelData.picture
            scale: index === board.step ? 1 : 0.58
            opacity: index <= board.step ? 1 : 0.55

            Behavior on scale { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutBack } }
        }
    }
}
