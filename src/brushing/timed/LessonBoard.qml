import QtQuick
import Zorbel.Brushing

// A headline, a hint, and between them a picture of 900 by 860 that is made of whatever is put inside.
Panel {
    id: board

    property alias titleTextId: title.textId
    property alias hintTextId: hint.textId
    property alias hintReplacements: hint.replacements
    default property alias content: picture.data

    anchors { centerIn: parent; verticalCenterOffset: -50 }
    width: 960
    height: 1360

    LocalizedTextItem { id: title; x: 60; y: 50; width: 840; height: 220; font.pixelSize: Theme.titleText }
    Rectangle { anchors.centerIn: picture; width: 820; height: width; radius: width / 2; color: "#CDF1F8"; antialiasing: true }
    Item { id: picture; x: 30; y: 280; width: 900; height: 860 }
    LocalizedTextItem { id: hint; x: 60; y: 1150; width: 840; height: 170; font.pixelSize: Theme.bodyText; color: Theme.slate }
}
