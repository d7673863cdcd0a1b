import QtQuick
import Zorbel.WorldMap

StarfishHUDPresenter {
    id: hud

    width: 300
    height: 130

    Tappable {
        objectName: "Starfishes"
        anchors.fill: parent
        text: name.text
        onClicked: hud.helpClicked()

        LocalizedText { id: name; textId: "starfish/help/title" }

        CounterPill {
            anchors.verticalCenter: parent.verticalCenter
            width: 270
            height: 110
            source: Qt.resolvedUrl("art/awake.svg")
            text: hud.count + "/" + hud.maxStarfishes
            color: hud.count === hud.maxStarfishes ? Theme.sun : Theme.white
        }

        Candy {
            anchors.right: parent.right
            width: 62
            height: width
            depth: 0
            color: Theme.lagoon

            Art { anchors { fill: parent; margins: 11 } source: Theme.icon("help") }
        }
    }
}
