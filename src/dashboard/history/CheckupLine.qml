import QtQuick
import Zorbel.Dashboard

// Named after its coverage: "Checkup_85%".
CheckupSummary {
    id: line

    width: parent?.width ?? 0
    height: 200

    Rectangle { width: parent.width; height: 3; color: Theme.mist }

    Tappable {
        objectName: "Checkup_" + line.checkupCoverage
        anchors.fill: parent
        text: line.checkupHour + ", " + line.checkupCoverage
        onClicked: line.clicked()

        TimeOfDayIcon { anchors.verticalCenter: parent.verticalCenter; width: 110; evening: line.evening }
        GameText { x: 136; y: 40; width: 320; height: 64; text: line.checkupHour; font.pixelSize: 48; horizontalAlignment: Text.AlignLeft }
        LocalizedTextItem { x: 136; y: 106; width: 320; height: 56; textId: "checkup/duration"; replacements: [line.checkupDuration]; font.pixelSize: Theme.smallText; color: Theme.slate; horizontalAlignment: Text.AlignLeft }
        MouthMap { anchors { right: coverage.left; verticalCenter: parent.verticalCenter } width: 144; zones: line.zones; opacity: line.valid ? 1 : 0.5 }
        GameText { id: coverage; anchors { right: arrow.left; rightMargin: 12 } width: 190; height: parent.height; text: line.checkupCoverage; font.pixelSize: 58; horizontalAlignment: Text.AlignRight }
        Art { id: arrow; anchors { right: parent.right; verticalCenter: parent.verticalCenter } width: 48; source: Theme.icon("right"); tint: "#8FA6BC" }
    }
}
