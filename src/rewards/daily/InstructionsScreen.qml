import QtQuick
import Zorbel.Rewards

InstructionsScreenPresenter {
    id: screen

    anchors.fill: parent

    AnimSoundEmitter { id: sounds }
    Timer { interval: 600; running: true; onTriggered: sounds.playAnimSound("daily/instructions") }

    Spot { at: 0.125; Ribbon { anchors.centerIn: parent; textId: "daily/title" } }

    // Three days, each richer than the one before.
    Spot {
        at: 0.33

        Repeater {
            model: 3

            Art {
                id: page

                required property int index

                anchors { centerIn: parent; horizontalCenterOffset: 320 * (index - 1) - 14; verticalCenterOffset: -40 * (index - 1) }
                source: "art/page" + index + ".svg"
                width: 270 + 40 * index

                PopIn on scale { delay: 300 + 300 * page.index }
                Sway on rotation { from: -3; to: 3; period: 2000 + 300 * page.index }
                OutlinedText { y: page.height * 0.235 - height / 2 + 4; width: page.width; size: 54; text: page.index + 1 }
            }
        }
    }

    Spot {
        at: 0.72

        Mascot { anchors { horizontalCenter: parent.horizontalCenter; bottom: board.top; bottomMargin: -30 } width: screen.height * 0.21 }

        Panel {
            id: board

            anchors.centerIn: parent
            width: 920
            height: 320

            LocalizedTextItem { anchors { fill: parent; margins: 44 } textId: "daily/instructions"; font.pixelSize: 52; lineHeight: 1.15 }
        }
    }

    Spot { at: 0.915; GameButton { objectName: "Next"; anchors.centerIn: parent; textId: "common/next"; picture: "next"; onClicked: screen.nextClicked() } }
}
