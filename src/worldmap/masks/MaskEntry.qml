import QtQuick
import Zorbel.WorldMap

SelectableMask {
    id: entry

    width: 330
    height: width + 8

    Tappable {
        anchors.fill: parent
        enabled: !entry.locked
        text: name.text
        onClicked: entry.clicked()

        LocalizedText { id: name; textId: "maskChoice/button" }
        Candy { anchors.fill: parent; depth: 10; color: entry.selected ? Theme.sun : entry.locked ? Theme.pebble : Theme.white }
        Art { anchors { fill: parent; margins: entry.width * 0.09 } source: entry.icon; tint: entry.locked ? Theme.slate : "transparent" }
        Art { visible: entry.locked; anchors { right: parent.right; bottom: parent.bottom } width: 120; source: Theme.icon("lock") }
        NewsBadge { objectName: "UnseenMarker"; visible: entry.unseen }
    }
}
