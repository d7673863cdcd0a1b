import QtQuick
import Zorbel.Ui

// For a ParentPage of a screen that binds an IToothbrushSelectionController. Each card has its model's name.
ToothbrushSelectionPresenter {
    id: picker

    width: parent.width
    implicitHeight: cards.y + cards.height

    LocalizedTextItem { id: question; width: parent.width; textId: "global/toothbrush_selection/question"; replacements: [picker.applicationName]; font.pixelSize: 52; lineHeight: 1.15 }

    Flow {
        id: cards

        y: question.height + 48
        width: parent.width
        spacing: Theme.gap

        Repeater {
            model: picker.toggles

            Tappable {
                id: toggle

                required property var modelData
                readonly property bool chosen: picker.selected === modelData.name
                // "Another toothbrush" lies across the bottom.
                readonly property bool wide: modelData.name === "None"

                objectName: modelData.name
                width: wide ? cards.width : Math.floor((cards.width - cards.spacing) / 2)
                height: wide ? 250 : picker.toggles.length > 3 ? 560 : 800
                text: name.text
                Accessible.role: Accessible.RadioButton
                Accessible.checked: chosen
                onClicked: picker.toggleClicked(modelData.name)

                Card {
                    height: parent.height
                    color: toggle.chosen ? "#E6FBF3" : Theme.white
                    border { width: toggle.chosen ? 10 : 4; color: toggle.chosen ? Theme.mint : Theme.mist }
                }

                Rectangle { visible: !toggle.wide; anchors.centerIn: brush; width: Math.min(brush.height * 0.8, 390); height: width; radius: width / 2; color: toggle.chosen ? "#BDF2DF" : "#E3F5FC"; antialiasing: true }

                Art {
                    id: brush

                    x: toggle.wide ? 40 : 0
                    y: toggle.wide ? 20 : 36
                    width: toggle.wide ? 170 : parent.width
                    height: parent.height - (toggle.wide ? 40 : 196)
                    source: toggle.modelData.picture
                    rotation: toggle.chosen ? 10 : 0

                    Behavior on rotation { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutElastic } }
                }

                LocalizedTextItem {
                    id: name

                    x: toggle.wide ? 230 : 24
                    y: parent.height - height - (toggle.wide ? 62 : 26)
                    width: parent.width - x - (toggle.wide ? 130 : x)
                    height: 126
                    textId: toggle.modelData.nameId
                    replacements: [picker.applicationName]
                    font.pixelSize: 44
                    horizontalAlignment: toggle.wide ? Text.AlignLeft : Text.AlignHCenter
                }

                Tick { x: parent.width - width - 30; y: toggle.wide ? (parent.height - height) / 2 : 30; radius: width / 2; checked: toggle.chosen }
            }
        }
    }
}
