import QtQuick
import Zorbel.Brushing

TimedLesson {
    id: screen

    // Counts the pairs of teeth that have had their turn.
    property real turn
    readonly property int pair: Math.floor(turn) % 6

    titleTextId: "timed/instructions"
    hintTextId: "timed/twoMinutes"

    NumberAnimation { target: screen; property: "turn"; from: 0; to: 6; duration: 8400; loops: Animation.Infinite; running: true }

    BrushingClock { x: 230; y: -70; scale: 0.86; time: "2:00" }

    Art {
        x: 70
        y: 380
        width: 760
        source: "art/teeth.svg"

        Rectangle {
            id: light

            x: 86 + 196 * (screen.pair < 3 ? screen.pair : 5 - screen.pair)
            y: screen.pair < 3 ? 92 : 226
            width: 196
            height: 122
            radius: 36
            color: "#A619B5F8"
            border { width: 8; color: Theme.lagoon }
            antialiasing: true

            Behavior on x { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack } }
            Behavior on y { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack } }

            Art {
                x: 30 + 26 * Math.cos(screen.turn * 6 * Math.PI)
                y: 56 + 14 * Math.sin(screen.turn * 6 * Math.PI)
                width: 420
                source: "../toothpaste/art/brush.svg"
                transformOrigin: Item.Left
                rotation: screen.pair === 2 || screen.pair === 3 ? 48 : 14

                Behavior on rotation { NumberAnimation { duration: Theme.normal } }
            }
        }
    }
}
