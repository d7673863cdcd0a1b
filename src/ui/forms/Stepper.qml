import QtQuick
import Zorbel.Ui

// A value between a minus and a plus button, which are named after it: "DurationMinus", "DurationPlus".
Row {
    id: stepper

    property alias text: value.text
    property bool canDecrease: true
    property bool canIncrease: true

    signal decreased
    signal increased

    IconButton {
        objectName: stepper.objectName + "Minus"
        width: 130
        enabled: stepper.canDecrease
        color: stepper.canDecrease ? Theme.lagoon : Theme.pebble
        picture: "minus"
        textId: "forms/less"
        onClicked: stepper.decreased()
    }

    GameText { id: value; width: 190; height: 130; font.pixelSize: Theme.buttonText }

    IconButton {
        objectName: stepper.objectName + "Plus"
        width: 130
        enabled: stepper.canIncrease
        color: stepper.canIncrease ? Theme.lagoon : Theme.pebble
        picture: "plus"
        textId: "forms/more"
        onClicked: stepper.increased()
    }
}
