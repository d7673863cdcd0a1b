import QtQuick
import Zorbel.Engine

Node {
    property alias warmUp: warmUp

    anchors.fill: parent

    WarmUp {
        id: warmUp

        width: 50
        height: 50
        stillFor: 1

        Rectangle { objectName: "rehearsed"; anchors.fill: parent; color: "red" }
    }
    Rectangle { x: 60; width: 40; height: 40; color: "gold" }
}
