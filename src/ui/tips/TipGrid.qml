import QtQuick
import Zorbel.Ui

// The buttons of a TipList, named "Tip_light" and so on, in a screen that binds an ITipListScreenController.
Grid {
    id: grid

    property alias tips: buttons.model

    width: parent.width
    columns: 2
    spacing: Theme.gap

    Repeater {
        id: buttons

        Tip {
            id: tip

            required property int index
            required property string modelData

            tipName: modelData
            width: (grid.width - grid.spacing) / 2
            height: 590

            PopIn on scale { delay: 70 * tip.index }

            Tappable {
                objectName: "Tip_" + tip.modelData
                anchors.fill: parent
                text: title.text
                onClicked: tip.clicked()

                Card { height: parent.height }
                Art { y: 40; width: parent.width; height: 370; source: "art/" + tip.modelData + ".svg" }
                LocalizedTextItem { id: title; x: 28; y: 424; width: parent.width - 2 * x; height: 136; textId: "tips/" + tip.modelData; font.pixelSize: 44 }
            }
        }
    }
}
