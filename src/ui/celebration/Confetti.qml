import QtQuick
import Zorbel.Ui

// At each fire(), paper is shot up from both sides of the area and flutters down through it.
Item {
    id: confetti

    readonly property var colors: [Theme.sun, Theme.coral, Theme.mint, Theme.white, "#FF8FC0", "#7FE0F2", Theme.grape]
    // Seconds since the shot.
    property real time

    function fire() { flight.restart() }

    anchors.fill: parent
    visible: flight.running

    NumberAnimation { id: flight; target: confetti; property: "time"; from: 0; to: 4; duration: 4000 }

    Repeater {
        model: 70

        Rectangle {
            required property int index
            // Irrational steps scatter the pieces evenly, and the same way every time.
            readonly property real across: index * 0.618 % 1
            readonly property real lift: index * 0.755 % 1
            readonly property real thrown: 1 - Math.exp(-4 * confetti.time)
            readonly property real reach: confetti.width * (0.08 + 0.8 * across) * thrown

            x: (index % 2 ? reach : confetti.width - reach) + 30 * Math.sin(4 * confetti.time + index)
            y: confetti.height * (0.7 - (0.3 + 0.55 * lift) * thrown + (0.17 + index % 5 * 0.02) * confetti.time)
            width: index % 3 ? 38 : 24
            height: 24 * Math.abs(Math.cos(6 * confetti.time + index)) + 4
            radius: index % 3 ? 4 : 12
            rotation: index * 47 + 200 * confetti.time * (across - 0.5)
            opacity: Math.min(1, 4 - confetti.time)
            color: confetti.colors[index % confetti.colors.length]
        }
    }
}
