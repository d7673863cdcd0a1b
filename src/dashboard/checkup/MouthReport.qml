import QtQuick
import Zorbel.Dashboard

// The map of a checkup with its sides named, beside the total and how many zones have each colour.
Card {
    id: report

    required property CheckupComponent checkup

    component Side: LocalizedTextItem { height: 44; font.pixelSize: 32; color: Theme.slate }

    padding: 24

    Item {
        width: parent.width
        height: 500

        MouthMap { id: map; x: 52; y: 52; width: 330; zones: report.checkup.zones }
        Side { anchors { horizontalCenter: map.horizontalCenter; bottom: map.top; bottomMargin: 6 } width: 300; textId: "checkup/upper" }
        Side { anchors { horizontalCenter: map.horizontalCenter; top: map.bottom; topMargin: 6 } width: 300; textId: "checkup/lower" }
        Side { anchors { centerIn: map; horizontalCenterOffset: -196 } width: 300; rotation: -90; textId: "checkup/left" }
        Side { anchors { centerIn: map; horizontalCenterOffset: 196 } width: 300; rotation: 90; textId: "checkup/right" }

        Column {
            id: legend

            x: 480
            width: parent.width - x
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            GameText { objectName: "Coverage"; width: parent.width; height: 130; text: report.checkup.checkupCoverage; font.pixelSize: Theme.hugeText }
            LocalizedTextItem { width: parent.width; height: 70; textId: "checkup/coverage"; font.pixelSize: Theme.smallText; color: Theme.slate; verticalAlignment: Text.AlignTop }
            LocalizedTextItem { visible: !report.checkup.valid; width: parent.width; height: 240; textId: "checkup/unseen"; font.pixelSize: 36; lineHeight: 1.15; color: Theme.slate }

            Repeater {
                model: ["Clean", "Medium", "Dirty"]

                Item {
                    id: entry

                    required property string modelData

                    objectName: "Zones" + modelData
                    visible: report.checkup.valid
                    width: legend.width
                    height: 80

                    Rectangle {
                        width: 76
                        height: 76
                        radius: 26
                        color: Theme.sheen(border.color)
                        border { width: 7; color: map.colorOf(entry.modelData) }
                        antialiasing: true

                        GameText { anchors { fill: parent; margins: 8 } text: report.checkup.zoneCounts[entry.modelData] ?? 0; font.pixelSize: 40 }
                    }

                    LocalizedTextItem { x: 96; width: parent.width - x; height: 76; textId: "checkup/" + entry.modelData; font.pixelSize: 36; horizontalAlignment: Text.AlignLeft }
                }
            }
        }
    }
}
