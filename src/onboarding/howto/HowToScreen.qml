import QtQuick
import Zorbel.Onboarding

// The frame of the five screens. What is put inside it plays on a board of 900 by 1000.
InteractiveTutorialScreenPresenter {
    id: screen

    // From 1 to 5.
    required property int step
    property alias textId: caption.textId
    default property alias actors: board.data

    // Eases from 0 to 1 between two moments of the animation, given in seconds.
    function during(start: real, end: real): real {
        const t = Math.max(0, Math.min(1, (clip.progress * clip.length - start) / (end - start)))
        return t * t * (3 - 2 * t)
    }

    anchors.fill: parent
    tutorialVoice: textId
    animator: player
    waitTime: 6

    StateAnimator {
        id: player
        AnimatorState { id: clip; name: "Show"; trigger: "Play"; length: 3.6 }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 112
        spacing: 26

        Repeater {
            model: 5
            Candy { required property int index; width: 60; height: 64; depth: 4; color: index < screen.step ? Theme.sun : Theme.white }
        }
    }

    IconButton { objectName: "Previous"; x: 44; y: 60; visible: screen.step > 1; picture: "back"; textId: "common/back"; onClicked: screen.previousClicked() }
    IconButton { objectName: "Quit"; x: parent.width - width - 44; y: 60; visible: screen.canQuit; color: Theme.coral; picture: "close"; textId: "common/close"; onClicked: screen.quitClicked() }

    Column {
        anchors { centerIn: parent; verticalCenterOffset: 70 }
        spacing: 30 + (screen.height - 1920) / 8

        OutlinedText { id: caption; width: 940; height: 230; size: 76 }

        Panel {
            width: 940
            height: 1040
            rim: Theme.white

            Item { id: board; x: 20; y: 20; width: 900; height: 1000; clip: true }
        }

        Item {
            width: 940
            height: 210

            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                spacing: Theme.gap
                visible: screen.animationEnded
                scale: visible ? 1 : 0.3

                Behavior on scale { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack } }

                IconButton { objectName: "Replay"; width: 164; color: Theme.grape; picture: "retry"; textId: "howto/replay"; onClicked: screen.replayClicked() }
                GameButton { objectName: "Next"; width: 600; picture: "next"; textId: screen.step < 5 ? "common/next" : "howto/go"; onClicked: screen.nextClicked() }
            }
        }
    }
}
