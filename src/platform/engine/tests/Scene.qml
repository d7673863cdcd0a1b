import QtQuick
import Zorbel.Engine

// A scene with nothing behind its one picture, so that the window's own colour shows around it.
Node {
    anchors.fill: parent

    Rectangle { x: 60; width: 40; height: 40; color: "gold" }
}
