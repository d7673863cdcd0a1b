import QtQuick
import Zorbel.Ui

BirthdayFieldBase {
    id: field

    objectName: "Birthday"
    width: parent.width
    implicitHeight: error.visible ? error.y + error.height : button.y + button.height

    FieldLabel { id: label; textId: "birthday/title"; mandatory: field.mandatory }
    LocalizedText { id: empty; textId: "birthday/empty" }
    LocalizedText { id: clear; textId: "forms/clear" }

    Tappable {
        id: button

        objectName: field.objectName
        y: label.height + 14
        width: parent.width
        text: label.text
        onClicked: field.clicked()

        FieldWell { anchors.fill: parent; hasError: field.hasError }
        Art { x: 34; width: 68; height: parent.height; source: Theme.icon("calendar") }

        GameText {
            anchors { fill: parent; margins: 12; leftMargin: 128; rightMargin: 130 }
            text: field.text || (field.mandatory ? "" : empty.text)
            font.pixelSize: field.text ? Theme.bodyText : 42
            color: field.text ? Theme.deepSea : "#5F7891"
            horizontalAlignment: Text.AlignLeft
        }
    }

    Tappable {
        objectName: field.objectName + "Clear"
        anchors { right: parent.right; bottom: parent.bottom }
        visible: field.text !== "" && !field.mandatory
        text: clear.text
        onClicked: field.clearClicked()

        Art { anchors.centerIn: parent; width: 50; source: Theme.icon("close"); tint: Theme.slate }
    }

    Paragraph {
        id: error

        y: button.y + button.height + 14
        width: parent.width
        visible: field.hasError
        textId: "birthday/rule"
        font.pixelSize: Theme.smallText
        color: Theme.brick
    }
}
