import QtQuick
import Zorbel.Ui

// The mark of something chosen: a box, or with a radius of half its width a disc.
Rectangle {
    id: tick

    property bool checked
    property bool hasError

    width: 80
    height: width
    radius: 24
    color: checked ? Theme.mint : Theme.foam
    border { width: 6; color: hasError ? Theme.coral : checked ? Theme.edge(Theme.mint) : "#8FB4CE" }
    antialiasing: true

    Art {
        anchors { fill: parent; margins: tick.width * 0.17 }
        source: Theme.icon("check")
        scale: tick.checked ? 1 : 0
        Behavior on scale { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack } }
    }
}
