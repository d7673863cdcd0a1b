import QtQuick
import QtQuick.Templates as T
import Zorbel.Ui

// A text field:  FormField { objectName: "Email"; labelTextId: "signup/email"; picture: "mail"; onAccepted: ... }
FormFieldBase {
    id: field

    property alias labelTextId: label.textId
    property alias mandatory: label.mandatory
    property alias hintTextId: hint.textId
    property alias errorTextId: error.textId
    // The name of a theme icon.
    property string picture
    property alias maximumLength: input.maximumLength
    property alias inputMethodHints: input.inputMethodHints

    width: parent.width
    implicitHeight: column.height

    Column {
        id: column

        width: parent.width
        spacing: 14

        FieldLabel { id: label }

        T.TextField {
            id: input

            objectName: field.objectName
            width: parent.width
            height: Theme.touch
            leftPadding: field.picture ? 128 : 40
            rightPadding: 40
            text: field.text
            maximumLength: 254
            font { family: "Comfortaa"; bold: true; pixelSize: Theme.bodyText }
            color: Theme.deepSea
            selectionColor: "#9FE3F2"
            selectedTextColor: Theme.deepSea
            verticalAlignment: TextInput.AlignVCenter
            selectByMouse: true
            cursorDelegate: Rectangle { visible: input.cursorVisible; width: 5; color: Theme.lagoon }
            background: FieldWell { active: input.activeFocus; hasError: field.hasError }
            Accessible.name: label.text || hint.text

            onTextChanged: field.text = text
            onAccepted: field.accepted()

            Art { x: 34; width: 68; height: parent.height; source: Theme.icon(field.picture) }

            LocalizedTextItem {
                id: hint

                anchors { fill: parent; margins: 12; leftMargin: input.leftPadding }
                visible: !input.text && !input.preeditText
                font.pixelSize: 42
                color: "#5F7891"
                horizontalAlignment: Text.AlignLeft
            }
        }

        Paragraph { id: error; visible: field.hasError && textId !== ""; font.pixelSize: Theme.smallText; color: Theme.brick }
    }
}
