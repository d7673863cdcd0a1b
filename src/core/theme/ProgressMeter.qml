import QtQuick
import Zorbel.Core

// A bar that fills smoothly as value goes from 0 to 1.
Rectangle {
    id: meter

    property real value
    property color fill: Theme.mint
    property real shown: Math.max(0, Math.min(1, value))

    implicitWidth: 800
    implicitHeight: 76
    radius: height / 2
    color: Theme.deepSea
    antialiasing: true

    Behavior on shown { NumberAnimation { duration: Theme.normal } }

    Rectangle {
        x: Theme.outline
        y: Theme.outline
        visible: meter.shown > 0
        height: parent.height - 2 * y
        width: height + (parent.width - 2 * x - height) * meter.shown
        radius: height / 2
        color: meter.fill
        antialiasing: true

        Rectangle { x: parent.radius * 0.7; y: parent.height * 0.16; width: parent.width - 2 * x; height: parent.height * 0.2; radius: height / 2; color: "#73FFFFFF" }
    }
}
