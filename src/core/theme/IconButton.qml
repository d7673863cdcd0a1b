import QtQuick
import Zorbel.Core

// A round button with only a picture:  IconButton { objectName: "Back"; picture: "back"; textId: "common/back" }
Tappable {
    id: button

    // What a screen reader calls it.
    property alias textId: caption.textId
    property string picture
    property url pictureSource: Theme.icon(picture)
    property color color: Theme.lagoon

    implicitWidth: 156
    implicitHeight: width + 8
    text: caption.text

    Candy { anchors.fill: parent; color: button.color; depth: 10 }

    Art {
        anchors { centerIn: parent; verticalCenterOffset: -5 }
        width: parent.width * 0.58
        height: width
        source: button.pictureSource
    }

    LocalizedText { id: caption }
}
