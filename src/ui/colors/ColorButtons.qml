import QtQuick
import Zorbel.Ui

// The eight buttons of a FavoriteColorInput, named "Color_yellow" and so on.
Grid {
    id: buttons

    required property FavoriteColorInput input
    property real chosenScale: 1
    property bool marksChosen: false

    columns: 4

    Repeater {
        model: Object.entries({yellow: "#FFD233", orange: "#FF9533", red: "#F8574F", pink: "#FF8FC0", purple: "#9A66F5", blue: "#3D8BF2", cyan: "#35D3E6", green: "#5FCB4A"})

        Tappable {
            id: button

            required property var modelData
            readonly property bool chosen: buttons.input.chosen === modelData[0]

            objectName: "Color_" + modelData[0]
            width: (buttons.width - (buttons.columns - 1) * buttons.spacing) / buttons.columns
            height: width + 8
            text: name.text
            sound: "pop"
            scale: chosen ? buttons.chosenScale : 1
            onClicked: buttons.input.colorClicked(modelData[0])

            Behavior on scale { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack } }

            LocalizedText { id: name; textId: "colors/" + button.modelData[0] }
            Candy { anchors.fill: parent; color: button.modelData[1]; depth: 8 }
            Art { anchors { centerIn: parent; verticalCenterOffset: -4 } width: parent.width * 0.54; visible: buttons.marksChosen && button.chosen; source: Theme.icon("check") }
        }
    }
}
