import QtQuick
import Zorbel.Dashboard

ToothbrushDetailScreenPresenter {
    id: screen

    anchors.fill: parent

    ParentPage {
        titleTextId: "dashboard/toothbrush/title"
        onBack: screen.backClicked()

        Card {
            Row {
                width: parent.width
                spacing: Theme.gap

                Item {
                    id: portrait

                    visible: screen.hasBrush
                    width: 320
                    height: 560

                    Rectangle { anchors.centerIn: parent; width: parent.width; height: width; radius: width / 2; color: "#E3F5FC"; antialiasing: true }
                    Art { anchors.fill: parent; source: screen.brushIcon; Sway on rotation { from: 4; to: 10; period: 3200 } }
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x
                    spacing: 24

                    Paragraph { textId: "dashboard/toothbrush/owner"; replacements: [screen.profileName, screen.brushName]; font.pixelSize: 52; color: Theme.deepSea }
                    Paragraph { textId: screen.hasBrush ? "dashboard/toothbrush/description" : "dashboard/toothbrush/other_description"; replacements: [screen.applicationName]; font.pixelSize: Theme.smallText }
                }
            }
        }

        ListCard {
            ListRow { objectName: "ToothbrushType"; textId: "dashboard/toothbrush/type"; picture: "brush"; value: screen.brushName; onClicked: screen.toothbrushTypeClicked() }
            ListRow { objectName: "ToothbrushCondition"; textId: "dashboard/toothbrush/condition"; pictureSource: screen.conditionIcon; valueTextId: screen.conditionTextId; onClicked: screen.toothbrushConditionClicked() }
            ListRow { objectName: "BuyReplacement"; visible: screen.hasShop; textId: screen.hasBrush ? "dashboard/toothbrush/buy" : "dashboard/toothbrush/other_buy"; picture: "gift"; onClicked: screen.buyReplacementClicked() }
        }

        Card {
            // The life of a brush head, with its present stage in front.
            Row {
                anchors.horizontalCenter: parent.horizontalCenter

                Repeater {
                    model: ["great", "good", "worn", "old"]

                    Art {
                        required property string modelData
                        readonly property bool present: screen.conditionTextId.endsWith(modelData)

                        width: 220
                        source: "art/" + modelData + ".svg"
                        scale: present ? 1 : 0.68
                        opacity: present ? 1 : 0.45
                    }
                }
            }

            Paragraph { textId: "dashboard/toothbrush/since"; replacements: [screen.lastUpdatedDate]; color: Theme.deepSea; horizontalAlignment: Text.AlignHCenter }
            Paragraph { textId: "dashboard/toothbrush/advice"; font.pixelSize: Theme.smallText; horizontalAlignment: Text.AlignHCenter }
        }
    }
}
