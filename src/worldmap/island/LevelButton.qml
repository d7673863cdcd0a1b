import QtQuick
import Zorbel.WorldMap

// A stepping stone of the path: done, with its number and stars; next, with a play sign; or locked.
LevelButtonPresenter {
    id: stone

    readonly property bool completed: levelState === "Completed"
    readonly property bool current: levelState === "Current"
    readonly property bool locked: levelState === "Locked"

    width: 170
    height: 176
    scale: current ? 1.2 : 1
    z: current ? 1 : 0

    Loader {
        anchors.centerIn: parent
        active: stone.current

        sourceComponent: Rectangle {
            property real spread

            width: 190
            height: width
            radius: width / 2
            color: Theme.white
            border { width: 8; color: Theme.sun }
            scale: 1 + 0.55 * spread
            opacity: 1 - spread

            NumberAnimation on spread { from: 0; to: 1; duration: 1300; loops: Animation.Infinite }
        }
    }

    Tappable {
        objectName: "Level_" + (stone.level + 1)
        anchors.fill: parent
        enabled: !stone.locked
        text: caption.text
        onClicked: stone.clicked()

        PopIn on scale { delay: 300 + stone.level * 40 }

        LocalizedText { id: caption; textId: "island/level"; replacements: [stone.level + 1] }
        Candy { anchors.fill: parent; color: stone.current ? Theme.sun : stone.completed ? Theme.mint : Theme.pebble }
        GameText { visible: stone.completed; anchors { fill: parent; bottomMargin: 22 } text: stone.level + 1; font.pixelSize: 76 }

        Art {
            visible: !stone.completed
            anchors { centerIn: parent; verticalCenterOffset: -8; horizontalCenterOffset: stone.current ? 4 : 0 }
            width: stone.current ? 96 : 80
            source: Theme.icon(stone.current ? "play" : "lock")
            opacity: stone.locked ? 0.75 : 1
        }

        Repeater {
            model: stone.completed ? 3 : 0

            Art {
                required property int index

                x: 48 + (index - 1) * 62
                y: index === 1 ? 134 : 120
                width: 74
                rotation: (1 - index) * 14
                source: Theme.icon(index < stone.stars ? "star" : "star-empty")
            }
        }
    }

    // The tooth waits on the next level.
    Loader {
        x: 24
        y: -112
        active: stone.current
        sourceComponent: Mascot { width: 130 }
    }
}
