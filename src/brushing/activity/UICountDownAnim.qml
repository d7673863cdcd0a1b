import QtQuick
import Zorbel.Brushing

// Three, two, one, as `progress` goes from 0 to 1.
Item {
    id: countDown

    property real progress
    readonly property int number: 3 - Math.floor(progress * 3)
    readonly property real beat: progress * 3 % 1

    signal endEvent()

    objectName: "CountDown"
    implicitWidth: 260
    implicitHeight: 270
    visible: number > 0
    onNumberChanged: number > 0 ? sounds.playAnimSound("tick") : endEvent()

    AnimSoundEmitter { id: sounds }

    Candy {
        anchors.fill: parent
        color: [Theme.mint, Theme.mint, Theme.sun, Theme.coral][countDown.number]
        scale: 1 + 0.3 * Math.pow(1 - countDown.beat, 4)

        OutlinedText { anchors { fill: parent; bottomMargin: 4 } text: countDown.number; size: 150 }
    }
}
