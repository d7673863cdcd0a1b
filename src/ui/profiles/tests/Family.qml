import QtQuick
import Zorbel.Ui

Node {
    anchors.fill: parent

    LagoonBackdrop { anchors.fill: parent }
    DiamondHUD { x: 60; y: 60 }
    StarHUD { x: 400; y: 60 }
    Flow { objectName: "Cards"; anchors { fill: parent; margins: 40; topMargin: 240 } spacing: 30 }
}
