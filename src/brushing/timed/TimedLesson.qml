import QtQuick
import Zorbel.Brushing

// A screen before the brushing: a board whose headline is spoken, the way on and the way home.
TimedInstructionsPresenter {
    id: screen

    property alias titleTextId: board.titleTextId
    property alias hintTextId: board.hintTextId
    default property alias content: board.content

    anchors.fill: parent
    voice: titleTextId

    LessonBoard { id: board }

    BackButton { objectName: "Home"; x: 44; y: 40; picture: "home"; textId: "common/home"; onClicked: screen.exitClicked() }

    GameButton {
        objectName: "Next"
        anchors { horizontalCenter: parent.horizontalCenter; top: board.bottom; topMargin: 90 }
        textId: screen.leadsToBrushing ? "timed/start" : "common/next"
        picture: screen.leadsToBrushing ? "play" : "next"
        onClicked: screen.nextClicked()
    }
}
