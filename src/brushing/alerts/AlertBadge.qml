import QtQuick
import Zorbel.Brushing

// A small alert: a wobbling picture for the child, and a few words for whoever reads.
Item {
    id: badge

    property bool shown
    property alias source: picture.source
    property alias textId: caption.textId
    // Of one wobble.
    property int period: 900

    width: 490
    height: 200
    visible: scale > 0
    scale: shown ? 1 : 0

    Behavior on scale { NumberAnimation { duration: Theme.normal; easing.type: badge.shown ? Easing.OutBack : Easing.InQuad } }

    Rectangle {
        anchors { fill: parent; leftMargin: 90; topMargin: 30; bottomMargin: 30 }
        radius: 50
        color: Theme.foam
        border { width: Theme.outline; color: Theme.coral }
        antialiasing: true
    }

    LocalizedTextItem { id: caption; x: 200; y: 42; width: 270; height: 116; font.pixelSize: 40; minimumPixelSize: 24 }

    Art {
        id: picture

        width: badge.height

        Sway on rotation { from: -8; to: 8; period: badge.period; running: badge.visible }
    }
}
