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
        font { pixelSize: button.size; underline: true }
        color: "#0A6C8F"
    }

    LocalizedText { id: caption }
}
