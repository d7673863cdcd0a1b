import QtQuick
import Zorbel.Dashboard

ProfileDetailGeneratorBase {
    id: generator

    width: parent.width
    implicitHeight: list.height
    checkupSummaryList: list

    Column {
        id: list

        width: parent.width
        spacing: Theme.gap

        Card {
            objectName: "NoBrushings"
            visible: generator.empty
            spacing: 16

            Art { width: parent.width; height: 300; source: "art/waiting.svg"; Sway on rotation { from: -1.5; to: 1.5; period: 3200 } }
            LocalizedTextItem { width: parent.width; textId: "history/emptyTitle"; font.pixelSize: 50 }
            Paragraph { textId: "history/empty"; horizontalAlignment: Text.AlignHCenter }
        }
    }
}
