import QtQuick
import Zorbel.Rewards

DailyRewardPresenter {
    id: screen

    anchors.fill: parent
    onRewardChanged: purse.owed = reward

    AnimSoundEmitter { id: sounds }
    Timer { interval: 500; running: true; onTriggered: { confetti.fire(); burst.fire(); sounds.playAnimSound("treasure"); sounds.playAnimSound("daily/welcome") } }
    Timer { interval: 1100; running: true; onTriggered: purse.pour(chest) }

    Spot {
        at: 0.36

        Sunburst { anchors.centerIn: parent; scale: 1.2 }
        Art { id: chest; anchors.centerIn: parent; source: "../flow/art/chest.svg"; width: screen.height * 0.27; PopIn on scale { delay: 150 } }
        Burst { id: burst; reach: 520; source: Theme.icon("diamond") }
        OutlinedText { objectName: "Reward"; x: 130; y: -220; width: 380; size: 140; rotation: 8; color: Theme.sun; text: "+" + screen.reward; PopIn on scale { delay: 500 } }
    }

    Spot { at: 0.15; Ribbon { anchors.centerIn: parent; textId: "daily/title" } }

    Spot {
        at: 0.675

        Panel {
            anchors.centerIn: parent
            width: 980
            height: 700

            GameText { objectName: "Username"; x: 60; y: 24; width: 860; height: 80; font.pixelSize: 60; text: screen.username }

            Repeater {
                model: screen.icons

                // Four days above three.
                DailyRewardIcon { x: index < 4 ? 48 + 226 * index : 161 + 226 * (index - 4); y: index < 4 ? 112 : 362 }
            }

            LocalizedTextItem { x: 50; y: 612; width: 520; height: 60; font.pixelSize: 42; horizontalAlignment: Text.AlignLeft; textId: "daily/streak"; replacements: [screen.streak] }
            LocalizedTextItem { x: 580; y: 612; width: 350; height: 60; font.pixelSize: 42; horizontalAlignment: Text.AlignRight; color: Theme.slate; textId: "daily/highScore"; replacements: [screen.highScore] }
        }
    }

    Spot { at: 0.93; GameButton { objectName: "Ok"; anchors.centerIn: parent; textId: "common/ok"; picture: "check"; onClicked: screen.okClicked() } }
    DiamondPurse { id: purse; anchors { top: parent.top; right: parent.right; margins: 44 } }
    Confetti { id: confetti }
}
