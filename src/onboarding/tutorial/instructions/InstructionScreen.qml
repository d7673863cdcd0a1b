import QtQuick
import Zorbel.Onboarding

// The frame of an instruction. What is put inside it plays, over and over, on a board of 900 by 1000.
InstructionScreenPresenter {
    id: screen

    property alias textId: caption.textId
    property url background: "qrc:/onboarding/howto/art/tiles.svg"
    default property alias actors: board.data

    // The animation goes from the wrong way, at 0, to the right way, at 1.
    property real corrected
    // Rises to 1 once it is right.
    property real approved

    anchors.fill: parent
    voice: textId

    SequentialAnimation {
        running: true
        loops: Animation.Infinite

        PauseAnimation { duration: 900 }
        NumberAnimation { target: screen; property: "corrected"; to: 1; duration: 1100; easing.type: Easing.InOutCubic }
        NumberAnimation { target: screen; property: "approved"; to: 1; duration: 400; easing.type: Easing.OutBack }
        PauseAnimation { duration: 3000 }
        NumberAnimation { target: screen; properties: "corrected,approved"; to: 0; duration: 400; easing.type: Easing.InOutQuad }
    }

    Column {
        anchors { centerIn: parent; verticalCenterOffset: 60 }
        spacing: 36 + (screen.height - 1920) / 8

        OutlinedText { id: caption; width: 940; height: 280; size: 72 }

        Panel {
            width: 940
            height: 1040
            rim: Theme.white

            Art { anchors.fill: board; source: screen.background }
            Item { id: board; x: 20; y: 20; width: 900; height: 1000; clip: true }
            HowToTick { scale: screen.approved }
        }

        Item {
            width: 940
            height: 200

            GameButton {
                objectName: "Next"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                textId: "common/next"
                picture: "next"
                onClicked: screen.nextClicked()

                PopIn on scale { delay: 300 }
            }
        }
    }
}
