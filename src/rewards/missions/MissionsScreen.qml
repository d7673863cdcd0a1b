import QtQuick
import Zorbel.Rewards

MissionsScreenPresenter {
    id: screen

    anchors.fill: parent
    list: lines
    missionsInstantiationDelta: 0.1

    Item { id: lines; anchors { fill: parent; margins: 40; topMargin: 16; bottomMargin: 10 } }

    Spot {
        at: 0.35
        visible: screen.allDone

        Sunburst { anchors.centerIn: parent }
        Art { objectName: "AllDone"; anchors.centerIn: parent; source: "art/trophy.svg"; width: 600; Sway on rotation { from: -3; to: 3 } }
        OutlinedText { anchors.horizontalCenter: parent.horizontalCenter; y: 360; width: 900; height: 220; textId: "missions/allDone" }
    }
}
