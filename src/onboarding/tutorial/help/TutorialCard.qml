import QtQuick
import Zorbel.Onboarding

// What the tutorial asks or advises: a picture for the child, and the spoken words for whoever reads.
Panel {
    id: card

    property alias textId: caption.textId
    property alias source: picture.source
    // Something is wrong.
    property bool alert

    width: 960
    height: 440
    rim: alert ? Theme.coral : "#8FCBE6"
    onTextIdChanged: entrance.restart()

    PopIn on scale { id: entrance }

    Art {
        id: picture

        x: 30
        anchors.verticalCenter: parent.verticalCenter
        width: card.height - 80

        Sway on rotation { from: -4; to: 4; running: card.visible }
    }

    LocalizedTextItem {
        id: caption

        anchors { fill: parent; margins: 36; leftMargin: picture.width + 56 }
        font.pixelSize: 56
    }
}
