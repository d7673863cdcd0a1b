import QtQuick
import Zorbel.Core

// Three bouncing bubbles: something is being waited for.
Item {
    id: spinner

    property real phase

    implicitWidth: 270
    implicitHeight: 140

    NumberAnimation on phase { from: 0; to: Math.PI; duration: 650; loops: Animation.Infinite; running: spinner.visible }

    Repeater {
        model: [Theme.sun, Theme.coral, Theme.mint]

        Rectangle {
            required property int index
            required property color modelData

            width: spinner.width * 0.26
            height: width
            radius: width / 2
            x: index * (spinner.width - width) / 2
            y: (spinner.height - height) * (1 - Math.abs(Math.sin(spinner.phase - index * 0.5)))
            color: modelData
            border { width: width / 10; color: Theme.edge(modelData) }
            antialiasing: true

            Rectangle { x: parent.width * 0.24; y: x; width: x; height: x; radius: x; color: "#B3FFFFFF" }
        }
    }
}
