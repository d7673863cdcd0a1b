import QtQuick
import Zorbel.Core

// The glossy, raised shape of buttons and badges.
Item {
    id: candy

    property color color: Theme.sun
    property real radius: Math.min(width, height) / 2
    // How far the face stands above its base.
    property real depth: 14

    Rectangle {
        y: candy.depth
        width: parent.width
        height: parent.height - 4
        radius: candy.radius
        color: "#26123A63"
        antialiasing: true
    }

    Rectangle {
        anchors.fill: parent
        radius: candy.radius
        color: Theme.edge(candy.color)
        antialiasing: true

        Rectangle {
            anchors { fill: parent; margins: Theme.outline - 1; bottomMargin: Theme.outline + candy.depth }
            radius: candy.radius - Theme.outline
            antialiasing: true
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.sheen(candy.color) }
                GradientStop { position: 0.45; color: candy.color }
            }

            Rectangle {
                x: Math.max(parent.radius * 0.5, 14)
                y: Math.min(parent.height * 0.12, 18)
                width: Math.min(parent.width * 0.24, 64)
                height: Math.min(parent.height * 0.11, 16)
                radius: height / 2
                rotation: -18
                color: "#B3FFFFFF"
                antialiasing: true
            }
        }
    }
}
