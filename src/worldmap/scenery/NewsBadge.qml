import QtQuick
import Zorbel.WorldMap

// The beating dot on a button's top right corner: something new is behind it. It shows a picture or a text.
Candy {
    id: badge

    property string text
    property url picture: text ? "" : Theme.icon("star")

    anchors { right: parent.right; top: parent.top; margins: -14 }
    width: 84
    height: width
    depth: 0
    color: Theme.coral

    Sway on scale { from: 1; to: 1.15; period: 1000 }

    Art { anchors { fill: parent; margins: 16 } source: badge.picture }
    GameText { anchors { fill: parent; margins: 8 } text: badge.text; font.pixelSize: Theme.bodyText }
}
