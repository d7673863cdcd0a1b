import QtQuick
import Zorbel.Ui

// The plate of a parents' card: coloured and ticked for the child who is playing, marked when the brush is old.
Rectangle {
    id: plate

    required property ProfilePresenter card
    readonly property color ink: card.selected ? Theme.white : Theme.deepSea

    anchors.fill: parent
    radius: 44
    color: card.selected ? Theme.deepSea : Theme.white
    border { width: card.selected ? Theme.outline : 4; color: card.selected ? Theme.lagoon : Theme.mist }

    Behavior on color { ColorAnimation { duration: Theme.normal } }

    Art {
        objectName: "ProfileCheckIcon"
        anchors { right: parent.right; top: parent.top; margins: -8 }
        z: 1
        width: 76
        source: "art/current.svg"
        visible: plate.card.selected
    }

    Art { objectName: "OldBrushMarker"; x: -8; y: -8; z: 1; width: 76; source: "art/old-brush.svg"; visible: plate.card.oldBrush }
}
