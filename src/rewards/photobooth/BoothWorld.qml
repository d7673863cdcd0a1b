import QtQuick
import Zorbel.Rewards

// A world as its island.
SelectorItemPresenter {
    id: item

    width: 240
    height: 216

    Tappable {
        objectName: "World_" + item.identifier
        anchors.fill: parent
        sound: "whoosh"
        onClicked: item.clicked()

        Art { anchors.fill: parent; source: item.icon; tint: item.unearned ? Theme.slate : "transparent" }
        SelectorMarks { item: item }
    }
}
