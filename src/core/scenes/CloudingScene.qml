import QtQuick
import Zorbel.Core

// Clouds roll in from both sides, hide the change of scene, and part again.
Node {
    id: scene

    // 0: out of sight; 1: the whole screen is covered.
    readonly property real closed: leaving.active ? 1 - leaving.progress * leaving.progress
                                                  : 1 - Math.pow(1 - coming.progress, 2)

    anchors.fill: parent
    z: 100

    MouseArea { anchors.fill: parent }

    Rectangle {
        anchors.fill: parent
        color: "#BFEAF7"
        opacity: Math.max(0, scene.closed * 3 - 2)
    }

    Repeater {
        model: 12

        Art {
            required property int index
            readonly property int side: index % 2 ? 1 : -1
            readonly property int row: index / 2

            source: "art/cloud.svg"
            width: 1150
            mirror: row % 2
            x: (scene.width - width) / 2 + side * (250 + row % 3 * 50 + (1 - scene.closed) * (950 + row % 3 * 260))
            y: (row + (side > 0 ? 0.5 : 0)) * scene.height / 5.6 - 330
        }
    }

    Spinner {
        anchors.centerIn: parent
        opacity: waiting.active ? Math.max(0, waiting.progress * 3 - 2) : 0
    }

    StateAnimator {
        initial: "Cover"

        AnimatorState {
            id: coming; name: "Cover"; length: 0.55; next: "Wait"
            AnimatorEvent { name: "UnloadPreviousScene"; time: 0.55 }
        }
        AnimatorState { id: waiting; name: "Wait"; length: 0.6 }
        AnimatorState {
            id: leaving; name: "Clear"; trigger: "EndAnimation"; length: 0.55
            AnimatorEvent { name: "AnimationEnded"; time: 0.55 }
        }
    }
}
