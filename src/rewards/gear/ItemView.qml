import QtQuick
import Zorbel.Rewards

// A wooden counter with a tab and a shelf for masks, jaws and beams. Its screen calls ItemViewInstaller.
ItemViewPresenter {
    id: view

    // If set, the mark of a newly equipped item flies from it.
    property Item equipButton
    // If set, the tabs show this gear in place of their symbols.
    property SelectedGear gear
    readonly property var kinds: ["Mask", "Jaw", "Beam"]

    width: 1080
    height: 620

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 24

        Repeater {
            model: view.kinds

            Tappable {
                id: tab

                required property int index
                required property string modelData
                readonly property bool open: view.panel === index

                objectName: modelData + "Tab"
                text: caption.text
                width: 290
                height: 200
                onClicked: view.tabClicked(index)

                Candy {
                    y: tab.open ? 0 : 34
                    width: parent.width
                    height: 280
                    radius: Theme.radius
                    color: tab.open ? Theme.sun : "#C9B4FF"

                    Behavior on y { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack } }

                    Art {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 10
                        width: 180
                        height: width
                        scale: tab.open ? 1 : 0.8
                        transformOrigin: Item.Top
                        visible: !face.visible
                        source: view.gear ? ["", view.gear.jawImage, view.gear.beamImage][tab.index]
                                          : Qt.resolvedUrl("art/" + ["masks", "jaws", "beams"][tab.index] + ".svg")

                        Behavior on scale { NumberAnimation { duration: Theme.normal } }
                    }
                    DressedFace {
                        id: face
                        visible: tab.index === 0 && view.gear !== null
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: -14
                        width: tab.open ? 200 : 170
                        mask: view.gear?.maskImage ?? ""
                    }
                }
                LocalizedText { id: caption; textId: ["gear/masks", "gear/jaws", "gear/beams"][tab.index] }
            }
        }
    }
    Art { anchors.bottom: parent.bottom; width: parent.width; source: "art/counter.svg" }

    Repeater {
        model: 3

        ItemListViewPresenter {
            required property int index

            itemType: index
            visible: view.panel === index
            y: 250
            width: view.width
            height: 320
            contentParent: cells
            scrollRect: shelf
            equipButton: view.equipButton

            Flickable {
                id: shelf
                objectName: view.kinds[parent.index] + "Shelf"
                anchors.fill: parent
                contentWidth: Math.max(width, cells.width)
                flickableDirection: Flickable.HorizontalFlick

                Row { id: cells; anchors.horizontalCenter: parent.horizontalCenter; leftPadding: 40; rightPadding: 40; spacing: 26 }
            }
        }
    }
}
