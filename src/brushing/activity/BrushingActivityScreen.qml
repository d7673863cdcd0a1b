import QtQuick
import Zorbel.Brushing

BrushingActivityScreenPresenter {
    id: screen

    anchors.fill: parent
    introTime: 3
    outroTime: 1.8
    introAnimator: introAnimator
    outroAnimator: outroAnimator

    StateAnimator {
        id: introAnimator

        AnimatorState { id: intro; name: "Intro"; length: screen.introTime; onEntered: sounds.playAnimSound("brushing/getReady") }
    }

    StateAnimator {
        id: outroAnimator

        AnimatorState { id: outro; name: "Outro"; length: screen.outroTime; onEntered: sounds.playAnimSound("fanfare") }
    }

    AnimSoundEmitter { id: sounds }

    MirrorArea {
        id: mirror

        ToothbrushHeadGlow { anchors.fill: parent }
    }

    Item {
        id: below

        anchors { top: mirror.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }

        Jaw {
            id: jaw

            anchors { centerIn: parent; verticalCenterOffset: 10 }
            width: Math.min(940, below.height - 40)
            height: width
            opening: -0.7
            scale: closeUp
            transformOrigin: tilt < 0 ? Item.Bottom : Item.Center
        }
    }

    Monsters { jaw: jaw }
    ToothbrushBeam { anchors.fill: parent; jaw: jaw; feedbackOutputImage: screen.feedbackOutputImage }
    BrushingAlerts { anchors.fill: below }

    PauseButton { x: 30; y: 26 }
    TimerGauge { x: 200; y: 40; width: 520 }

    DiamondsEarnedPresenter {
        id: earned

        diamondSound: "diamond"

        CounterPill { objectName: "DiamondCounter"; x: 756; y: 38; width: 300; height: 124; count: earned.diamonds }
    }

    UICountDownAnim {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: mirror.bottom; verticalCenterOffset: -20 }
        progress: intro.progress
        onEndEvent: sounds.playAnimSound("whoosh")
    }

    Loader {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: mirror.bottom }
        active: outro.progress > 0
        sourceComponent: OutlinedText { width: 960; textId: "brushing/wellDone"; size: 140; color: Theme.sun; PopIn on scale {} }
    }

    DetectionDebugOverlay {}
    SpitScreen {}
    PauseMenu {}
}
