import QtQuick
import Zorbel.Brushing

// The frame of the MirrorArea that it fills, thick enough to hide the picture's square corners.
Rectangle {
    id: rim

    property color paint: Theme.sun

    anchors.margins: -26
    radius: 84
    color: "transparent"
    border { width: 40; color: Theme.edge(paint) }
    antialiasing: true

    Rectangle {
        anchors { fill: parent; margins: Theme.outline }
        radius: rim.radius - Theme.outline
        color: "transparent"
        border { width: 40 - 2 * Theme.outline; color: Theme.sheen(rim.paint) }
        antialiasing: true
    }
}
