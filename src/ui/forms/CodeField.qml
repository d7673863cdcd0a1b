import QtQuick
import Zorbel.Ui

// A field for a short code, with a box for each character.
FormFieldBase {
    id: field

    property alias labelTextId: label.textId
    property alias errorTextId: error.textId
    property int length: 6

    width: parent.width
    implicitHeight: column.height

    Column {
        id: column

        width: parent.width
        spacing: 14

        FieldLabel { id: label }

        // The boxes show the text; the input under them only takes the keys.
        TextInput {
            id: input

            objectName: field.objectName
            width: parent.width
            height: 156
            text: field.text
            maximumLength: field.length
            inputMethodHints: Qt.ImhDigitsOnly
            activeFocusOnTab: true
            color: "transparent"
            selectionColor: "transparent"
            selectedTextColor: "transparent"
            cursorDelegate: Item {}
            font.pixelSize: 1
            Accessible.name: label.text || objectName

            onTextChanged: field.text = text
            onAccepted: field.accepted()

            Row {
                spacing: 18

                Repeater {
                    model: field.length

                    FieldWell {
                        required property int index

                        width: (input.width + 18) / field.length - 18
                        height: input.height
                        radius: 30
                        active: input.activeFocus && index === Math.min(input.cursorPosition, field.length - 1)
                        hasError: field.hasError

                        GameText { anchors.fill: parent; text: input.text.charAt(parent.index); font.pixelSize: Theme.titleText }
                    }
                }
            }
        }

        Paragraph { id: error; visible: field.hasError && textId !== ""; font.pixelSize: Theme.smallText; color: Theme.brick }
    }
}
