import QtQuick
import Zorbel.Rewards

// A mask on a face. One that is still to be earned is only a shadow.
SelectorItemPresenter {
    id: item

    width: 290
    height: width

    Tappable {
        objectName: "Mask_" + item.identifier
        anchors.fill: parent
        sound: "pop"
        onClicked: item.clicked()
        PopIn on scale {}

        Panel {
            anchors { fill: parent; margins: 10 }
            radius: width / 2
            color: item.unearned ? Theme.mist : Theme.foam
            // The carousel shrinks all but the one in the middle.
            rim: item.scale > 0.9 ? Theme.sun : "#B9A2F5"
        }
        DressedFace { y: -10; width: parent.width; mask: item.icon; tint: item.unearned ? Theme.slate : "transparent" }
        SelectorMarks { item: item }
    }
}
