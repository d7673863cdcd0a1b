import QtQuick
import Zorbel.WorldMap

// Laid over the island screen where there is no gear screen.
MaskSelectionPresenter {
    id: choice

    maskMenuButton: button
    maskContainer: entries

    MaskEntry { id: button; objectName: "MaskButton"; x: parent.width - width - 34; y: Theme.margin - 10; width: 176 }

    Rectangle {
        objectName: "MaskMenu"
        anchors.fill: parent
        visible: choice.menuOpen
        color: Theme.veil

        MouseArea { anchors.fill: parent; onClicked: choice.backgroundClicked() }

        Panel {
            anchors.centerIn: parent
            width: 860
            height: entries.y + entries.height + Theme.margin
            scale: choice.menuOpen ? 1 : 0.6

            Behavior on scale { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack } }

            LocalizedTextItem { x: 100; y: 50; width: parent.width - 2 * x; height: 110; textId: "maskChoice/title"; font.pixelSize: 64 }
            Grid { id: entries; anchors.horizontalCenter: parent.horizontalCenter; y: 190; columns: 2; spacing: 50 }
            IconButton { objectName: "CloseMaskMenu"; x: parent.width - 100; y: -56; picture: "close"; textId: "common/close"; color: Theme.coral; onClicked: choice.backgroundClicked() }
        }
    }
}
