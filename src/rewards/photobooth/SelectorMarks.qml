import QtQuick
import Zorbel.Rewards

// In the corners of a world or a mask: that it is for sale or locked, and that it is new.
Item {
    id: marks

    required property SelectorItemPresenter item

    anchors.fill: parent

    Candy {
        objectName: (marks.item.buyable ? "Buyable_" : "Locked_") + marks.item.identifier
        visible: marks.item.buyable || marks.item.unearned
        anchors { right: parent.right; bottom: parent.bottom }
        width: 96
        height: width
        depth: 4
        color: marks.item.buyable ? Theme.white : Theme.grape

        Art { anchors.centerIn: parent; width: 62; source: Theme.icon(marks.item.buyable ? "diamond" : "lock") }
    }
    Art {
        objectName: "Unseen_" + marks.item.identifier
        visible: marks.item.unseen
        anchors.right: parent.right
        width: 92
        source: "art/new.svg"
        Sway on rotation { from: -12; to: 12; period: 900 }
    }
}
