import QtQuick
import Zorbel.Ui

Node {
    id: scene

    property string taps

    anchors.fill: parent

    WorldScrollView {
        id: view
        objectName: "Map"
        anchors { fill: parent; bottomMargin: 340 }
        gapBetweenElements: 100

        Repeater {
            id: islands
            model: 6

            ClickableScrollElement {
                required property int index

                objectName: "Island" + index
                x: 200
                width: 600
                height: 500
                isClickable: index !== 1
                onClicked: scene.taps += "+" + index
                onClickFailed: scene.taps += "-" + index

                MouseArea { objectName: "Level" + parent.index; width: 200; height: 200; onClicked: scene.taps += "L" }
            }
        }

        Component.onCompleted: { for (let i = 0; i < islands.count; ++i) AddElement(islands.itemAt(i)) }
    }

    Flickable {
        objectName: "Shelf"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 300
        contentWidth: cells.width

        Row {
            id: cells

            Repeater { model: 10; Item { required property int index; objectName: "Cell" + index; width: 300; height: 300 } }
        }
    }
}
