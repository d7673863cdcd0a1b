import QtQuick
import Zorbel.Engine

Node {
    anchors.fill: parent
    growsRenderer: true

    Rectangle { width: 40; height: 40; color: "teal" }
}
