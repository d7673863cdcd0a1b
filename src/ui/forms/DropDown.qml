import QtQuick
import Zorbel.Ui

// Shows the chosen label, and unfolds into all of them when tapped.
ListSelectorBase {
    id: list

    property bool open: false
    readonly property string chosen: labels[currentIndex] ?? ""

    width: parent.width
    implicitHeight: head.height + (open ? rows.height + 10 : 0)

    FieldWell { anchors.fill: parent; active: list.open }

    Tappable {
        id: head

        objectName: list.objectName
        width: parent.width
        text: list.localized ? translation.text : list.chosen
        onClicked: list.open = !list.open

        LocalizedText { id: translation; textId: list.localized ? list.chosen : "" }
        GameText { anchors { fill: parent; margins: 10; leftMargin: 40; rightMargin: 110 } text: head.text; font.pixelSize: 44; horizontalAlignment: Text.AlignLeft }
        Art { anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter } width: 60; source: Theme.icon("down"); rotation: list.open ? 180 : 0 }
    }

    Column {
        id: rows

        x: 10
        y: head.height
        visible: list.open

        Repeater { model: list.labels; ListSelectorItem { selector: list; width: list.width - 20; onClicked: list.open = false } }
    }
}
