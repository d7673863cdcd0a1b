import QtQuick
import Zorbel.Ui

// Its controls are named after the reminder: "MorningTime", "MorningSwitch".
ReminderLinePresenter {
    id: line

    readonly property color ink: toggle.checked ? Theme.deepSea : "#647C94"

    width: parent.width
    height: 250
    radioButton: toggle

    Tappable {
        objectName: line.kind + "Time"
        anchors.fill: parent
        text: label.text + " " + line.time
        onClicked: line.clicked()

        Card { height: parent.height }
        Art { x: 40; anchors.verticalCenter: parent.verticalCenter; width: 170; source: line.kind ? "art/" + line.kind + ".svg" : ""; opacity: toggle.checked ? 1 : 0.45 }
        LocalizedTextItem { id: label; x: 244; y: 40; width: 480; height: 60; textId: line.labelId; font.pixelSize: 42; color: line.ink; horizontalAlignment: Text.AlignLeft }
        GameText { id: time; x: 244; y: 104; width: 420; height: 110; text: line.time; maximumLineCount: 1; font.pixelSize: 76; color: line.ink; horizontalAlignment: Text.AlignLeft }
        Art { x: time.x + time.contentWidth + 22; y: 130; width: 52; source: Theme.icon("edit") }
    }

    RadioButton { id: toggle; objectName: line.kind + "Switch"; name: label.text; anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter } }
}
