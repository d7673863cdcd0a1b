import QtQuick
import Zorbel.Ui

// The digits as on a telephone, between a key that erases and one that confirms.
Grid {
    id: keypad

    property real keyHeight: 170
    readonly property real keyWidth: (width - 2 * spacing) / 3

    signal keyPressed(digit: int)
    signal backspacePressed
    signal validated

    component Key: Tappable {
        property alias color: candy.color

        width: parent ? parent.keyWidth : 0
        height: parent ? parent.keyHeight : 0

        Candy { id: candy; anchors.fill: parent; radius: 52; color: Theme.white }
    }

    component Digit: Key {
        required property int modelData

        objectName: "Key" + modelData
        text: modelData
        onClicked: parent.keyPressed(modelData)

        GameText { anchors { fill: parent; bottomMargin: 10 } text: parent.text; font.pixelSize: 80 }
    }

    columns: 3
    spacing: 28

    LocalizedText { id: erase; textId: "forms/clear"; visible: false }
    LocalizedText { id: confirm; textId: "gate/validate"; visible: false }

    Repeater { model: [1, 2, 3, 4, 5, 6, 7, 8, 9]; Digit {} }

    Key {
        objectName: "Backspace"
        text: erase.text
        color: Theme.mist
        onClicked: keypad.backspacePressed()

        Art { anchors { centerIn: parent; verticalCenterOffset: -7 } width: 116; source: "art/backspace.svg" }
    }

    Digit { modelData: 0 }

    Key {
        objectName: "Validate"
        text: confirm.text
        color: Theme.sun
        onClicked: keypad.validated()

        Art { anchors { centerIn: parent; verticalCenterOffset: -7 } width: 100; source: Theme.icon("check") }
    }
}
