import QtQuick
import Zorbel.Brushing

TimedBrushingScreenPresenter {
    id: screen

    anchors.fill: parent
    introTime: 3
    introAnimator: introAnimator

    StateAnimator {
        id: introAnimator

        AnimatorState { id: intro; name: "Intro"; length: screen.introTime; onEntered: sounds.playAnimSound("brushing/getReady") }
    }

    AnimSoundEmitter { id: sounds }

    // Keeps white teeth clear of any scenery.
    Rectangle {
        id: porthole

        anchors { centerIn: parent; verticalCenterOffset: 110 }
        width: 1020
        height: width
        radius: width / 2
        color: "#4A3A9E"
        border { width: 22; color: Theme.foam }
        antialiasing: true
    }

    TimerCountdownPresenter {
        id: countdown

        BrushingClock { objectName: "RemainingTime"; x: (screen.width - width) / 2; y: porthole.y - 410; time: countdown.remainingTime }
    }

    Jaw { id: jaw; anchors.centerIn: porthole; width: 860; height: width; opening: -0.7 }
    Monsters { jaw: jaw }

    BrushingMessagePresenter {
        id: coach

        anchors { top: porthole.bottom; topMargin: (screen.height - porthole.y - porthole.height - height) / 3 }
        width: parent.width
        height: 340
        jaw: jaw
        pointer: pointer

        Item {
            id: pointer

            Art {
                objectName: "ZonePointer"
                x: -92
                width: 190
                source: "qrc:/ui/tooltips/art/hand.svg"
                visible: coach.showsPointer

                Sway on y { from: 0; to: 50; period: 800 }
            }
        }

        Mascot { x: 10; y: -10; width: 340 }

        Panel {
            objectName: "Message"
            x: 360
            y: 30
            width: 680
            height: 240
            visible: scale > 0.01
            scale: coach.showsMessage ? 1 : 0
            transformOrigin: Item.Left

            Behavior on scale { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack } }

            Art { x: -48; y: 80; width: 60; source: "art/bubble-tail.svg" }
            LocalizedTextItem { anchors { fill: parent; margins: 30 } textId: coach.messageTextId; font.pixelSize: 60 }
        }
    }

    PauseButton { x: 30; y: 26 }
    TimerGauge { x: 210; y: 40; width: 830 }

    UICountDownAnim {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: porthole.bottom }
        progress: intro.progress
        onEndEvent: sounds.playAnimSound("whoosh")
    }

    PauseMenu {}
}
