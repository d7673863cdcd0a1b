import QtQuick
import Zorbel.Core

// A quiet, underlined action, such as a link.
Tappable {
    id: button

    property alias textId: caption.textId
    property alias replacements: caption.replacements
    property alias color: shown.color
    property int size: Theme.bodyText

    implicitWidth: 720
    implicitHeight: 130
    text: caption.text

    GameText {
        id: shown

        anchors { fill: parent; margins: 10 }
        text: button.text
        font.pixelSize: button.size
        color: "#0A6C8F"
    }

    // Drawn rather than the font's own, which a label that shrinks to fit, and the Chinese face, draw too thin to see.
    Rectangle {
        x: shown.x + (shown.width - shown.contentWidth) / 2
        y: shown.y + (shown.height + shown.contentHeight) / 2 + 2
        width: shown.contentWidth
        height: Math.max(3, button.size / 14)
        radius: height / 2
        color: shown.color
        visible: shown.text.length > 0
    }

    LocalizedText { id: caption }
}
