import QtQuick
import Zorbel.Core

// A round button with only a picture:  IconButton { objectName: "Help"; picture: "help"; textId: "about/help" }
Tappable {
    id: button

    // What a screen reader calls it.
    property alias textId: caption.textId
    property string picture
    property url pictureSource: Theme.icon(picture)
    // How much of the width the picture takes.
    property real pictureShare: 0.58
    property color color: Theme.lagoon

    implicitWidth: 156
    implicitHeight: width + 8
    text: caption.text

    Candy { anchors.fill: parent; color: button.color; depth: 10 }

    Art {
        anchors { centerIn: parent; verticalCenterOffset: -5 }
        width: parent.width * button.pictureShare
        height: width
        source: button.pictureSource
    }

    LocalizedText { id: caption }
}
