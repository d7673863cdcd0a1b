import QtQuick
import Zorbel.Brushing

TimedPostBrushingPresenter {
    anchors.fill: parent
    voiceMessage: "brushing/afterwards"
    instructionsAnimator: animator

    StateAnimator {
        id: animator

        AnimatorState { id: instructions; name: "Instructions"; length: 7.5; onEntered: confetti.fire() }
    }

    SoundLoopPlayer { sound: "menu" }

    Sunburst { anchors.centerIn: mascot; width: 1300 }
    Mascot { id: mascot; anchors { horizontalCenter: parent.horizontalCenter; bottom: steps.top; bottomMargin: 30 } width: 720 }
    Ribbon { anchors { horizontalCenter: parent.horizontalCenter; bottom: mascot.top } textId: "brushing/wellDone" }
    AfterBrushingSteps { id: steps; anchors { centerIn: parent; verticalCenterOffset: 470 } progress: instructions.progress }
    Confetti { id: confetti }
}
