import QtQuick
import Zorbel.Rewards

BrushingStreakScreenPresenter {
    id: screen

    readonly property bool brushedTwice: brushingCount > 1

    component BrushingMark: Item {
        id: mark

        property bool done
        property url source
        property alias textId: caption.textId

        width: 300
        height: 280

        Art { x: 45; width: 210; source: mark.source; tint: mark.done ? "transparent" : "#C0D7EAF5" }

        Item {
            objectName: mark.objectName + "Done"
            visible: mark.done
            x: 186
            y: 124
            width: 96
            height: 100

            PopIn on scale { delay: 800 }
            Candy { anchors.fill: parent; color: Theme.mint; depth: 4 }
            Art { x: 18; y: 18; width: 60; source: Theme.icon("check") }
        }

        LocalizedTextItem { id: caption; y: 226; width: parent.width; font.pixelSize: Theme.smallText }
    }

    anchors.fill: parent

    AnimSoundEmitter { id: sounds }
    Timer { interval: 800; running: true; onTriggered: { sounds.playAnimSound(message.textId); if (screen.brushedTwice) confetti.fire() } }

    Spot {
        at: 0.36

        Sunburst { anchors.centerIn: parent; opacity: 0.3 * Math.min(2, screen.brushingCount) }

        // The flame grows with each brushing of the day.
        Art {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -260 }
            source: "art/blaze.svg"
            width: screen.height * 0.26
            transformOrigin: Item.Bottom
            scale: 0.8 + 0.1 * Math.min(2, screen.brushingCount)

            Sway on rotation { from: -3; to: 3; period: 1300 }
        }

        OutlinedText { objectName: "CurrentStreak"; anchors.horizontalCenter: parent.horizontalCenter; y: -30; width: 400; size: 180; outline: "#8F2219"; text: screen.currentStreakText; PopIn on scale { delay: 400 } }
        OutlinedText { objectName: "LongestStreak"; anchors.horizontalCenter: parent.horizontalCenter; y: 260; width: 900; size: 54; textId: "streak/longest"; replacements: [screen.longestStreak] }
    }

    Spot { at: 0.125; Ribbon { anchors.centerIn: parent; textId: "streak/title" } }

    Spot {
        at: 0.69

        Panel {
            anchors.centerIn: parent
            width: 900
            height: 490

            PopIn on scale { delay: 200 }
            BrushingMark { objectName: "Morning"; x: 110; y: 36; source: "art/morning.svg"; textId: "streak/morning"; done: screen.brushingCount > 0 }
            BrushingMark { objectName: "Evening"; x: 490; y: 36; source: "art/evening.svg"; textId: "streak/evening"; done: screen.brushedTwice }
            LocalizedTextItem { id: message; x: 50; y: 326; width: 800; height: 136; font.pixelSize: Theme.bodyText; textId: screen.brushedTwice ? "streak/congratulations" : "streak/explanation" }
        }
    }

    Spot { at: 0.915; GameButton { objectName: "Next"; anchors.centerIn: parent; textId: "common/next"; picture: "next"; onClicked: screen.nextClicked() } }
    Confetti { id: confetti }
}
