import QtQuick
import Zorbel.Rewards

// A golden frame with running lights. It covers the corners of a picture that lies 20 inside it.
Item {
    id: frame

    property int beat

    Timer { interval: 420; repeat: true; running: frame.visible; onTriggered: ++frame.beat }

    Rectangle {
        anchors { fill: parent; margins: -8 }
        radius: 84
        color: "transparent"
        border { width: 62; color: Theme.edge(Theme.sun) }
    }
    Rectangle { anchors.fill: parent; radius: 76; color: "transparent"; border { width: 46; color: Theme.sun } }

    // Seven along each side, clockwise.
    Repeater {
        model: 28

        Rectangle {
            required property int index
            readonly property int side: index / 7
            readonly property real along: (index % 7 + 1) / 8

            x: [along, 1, 1 - along, 0][side] * (frame.width - 46) + 23 - radius
            y: [0, along, 1, 1 - along][side] * (frame.height - 46) + 23 - radius
            width: 32
            height: width
            radius: width / 2
            color: (index + frame.beat) % 2 ? Theme.white : Theme.coral
            border { width: 4; color: Theme.edge(Theme.sun) }
        }
    }
}
