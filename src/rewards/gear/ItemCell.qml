import QtQuick
import Zorbel.Rewards

// One item on a shelf, with its price or the mark of being equipped.
BrushingItemPresenter {
    id: cell

    width: 256
    height: 300
    z: mark.moving ? 1 : 0

    onEquippedChanged: {
        if (equipped && equipButton) {
            mark.Play(equipButton, markPlace)
            sounds.playAnimSound("equip")
        }
    }

    AnimSoundEmitter { id: sounds }
    Tappable {
        objectName: "Item_" + cell.identifier
        anchors.fill: parent
        sound: "pop"
        scale: cell.selected ? 1.07 : 1
        onClicked: cell.clicked()

        Behavior on scale { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack } }

        Panel {
            anchors { fill: parent; bottomMargin: 30 }
            radius: 48
            color: cell.selected ? "#FFF3C4" : Theme.foam
            rim: cell.selected ? "#F5A400" : "#B9A2F5"
        }
        Art { visible: !cell.isWorn; x: 28; y: 30; width: 200; height: width; source: cell.icon }
        DressedFace { visible: cell.isWorn; x: 3; y: -4; width: 250; mask: cell.icon }
        Spinner { visible: cell.loading; anchors.centerIn: parent; width: 140; height: 70 }
        CounterPill {
            objectName: "Price_" + cell.identifier
            visible: cell.buyable
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -14 }
            width: 224
            height: 90
            count: cell.price
        }
    }
    Item { id: markPlace; x: 186; y: -24; width: 92; height: width }
    LinearAnimation {
        id: mark
        objectName: "Equipped_" + cell.identifier
        visible: cell.equipped
        x: 186
        y: -24
        width: 92
        height: width
        duration: 0.55
        arc: 120
        scaleCurve: [1, 1.9, 1.5, 1]
        movementCurve.type: Easing.InOutQuad

        Candy { anchors.fill: parent; color: Theme.mint; depth: 4 }
        Art { anchors.centerIn: parent; width: 56; source: Theme.icon("check"); detail: 1.5 }
    }
}
