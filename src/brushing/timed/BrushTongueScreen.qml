import QtQuick
import Zorbel.Brushing

TimedPostBrushingPresenter {
    id: screen

    readonly property int strokes: 7
    // From 0 at the back of the tongue to 1 at its tip, and back through the air.
    readonly property real angle: instructions.progress * strokes * 2 * Math.PI
    readonly property real along: 0.5 - 0.5 * Math.cos(angle)

    anchors.fill: parent
    voiceMessage: board.titleTextId
    instructionsAnimator: animator

    StateAnimator {
        id: animator

        AnimatorState {
            id: instructions

            name: "Instructions"
            length: 8

            AnimatorEvent { time: 2.6; onFired: sounds.playAnimSound("bubbles") }
            AnimatorEvent { time: 6.8; onFired: { sounds.playAnimSound("sparkle"); shine.fire() } }
        }
    }

    AnimSoundEmitter { id: sounds }

    LessonBoard {
        id: board

        titleTextId: "timed/tongue"
        hintTextId: "timed/tongueHow"

        Art { anchors.fill: parent; source: "art/tongue.svg" }
        Art { anchors.fill: parent; source: "art/tongue-spots.svg"; opacity: Math.max(0, 1 - 1.2 * instructions.progress) }

        Art {
            x: 380
            y: 480 + 160 * screen.along - 30 * Math.max(0, -Math.sin(screen.angle))
            width: 520
            source: "../toothpaste/art/brush.svg"
            transform: Scale { origin.y: 58; yScale: -1 }
        }

        Burst { id: shine; x: 450; y: 680 }
    }

    ProgressMeter { anchors { horizontalCenter: parent.horizontalCenter; top: board.bottom; topMargin: 110 } width: 720; value: instructions.progress }
}
