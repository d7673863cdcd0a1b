import QtQuick
import Zorbel.Brushing

FullFeaturesScreenPresenter {
    id: screen

    anchors.fill: parent
    voice: board.titleTextId

    LessonBoard {
        id: board

        titleTextId: "timed/fullFeatures"
        hintTextId: "timed/fullFeaturesText"
        hintReplacements: [screen.applicationName]

        Art { anchors.fill: parent; source: "art/adventure.svg" }

        Repeater {
            model: [Qt.point(60, 90), Qt.point(700, 50), Qt.point(750, 240), Qt.point(30, 300)]

            Art {
                id: prize

                required property point modelData
                required property int index

                x: modelData.x
                y: modelData.y
                width: 150 - 16 * index
                source: Theme.icon(index % 2 ? "star" : "diamond")

                PopIn on scale { delay: 400 + 180 * prize.index }
                Sway on rotation { from: -12; to: 12; period: 1500 + 200 * prize.index }
            }
        }
    }

    GameButton {
        objectName: "Next"
        anchors { horizontalCenter: parent.horizontalCenter; top: board.bottom; topMargin: 90 }
        textId: "common/home"
        picture: "home"
        onClicked: screen.nextClicked()
    }
}
