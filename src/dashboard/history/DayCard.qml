import QtQuick
import Zorbel.Dashboard

DailyCheckupSummary {
    id: day

    width: parent?.width ?? 0
    implicitHeight: card.height
    brushingList: lines

    ListCard {
        id: card

        Item {
            width: parent.width
            height: 112

            Art { anchors.verticalCenter: parent.verticalCenter; width: 64; source: Theme.icon("calendar") }
            GameText { anchors { fill: parent; leftMargin: 88 } text: day.brushingDate; font.pixelSize: Theme.bodyText; horizontalAlignment: Text.AlignLeft }
        }

        Column { id: lines; width: parent.width }
    }
}
