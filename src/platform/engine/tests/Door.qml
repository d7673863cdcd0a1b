import QtQuick
import Zorbel.Engine

Node {
    id: door

    StateAnimator {
        initial: "Opening"

        AnimatorState {
            name: "Opening"; length: 1; next: "Open"
            AnimatorEvent { name: "Creak"; time: 0.5 }
            NumberAnimation { target: door; property: "x"; from: 0; to: 100; duration: 1000 }
        }
        AnimatorState { name: "Open"; length: 0.2; loop: true }
        AnimatorState { name: "Closing"; trigger: "Close"; length: 0.1 }
    }
    Timer { interval: 5000; running: true; onTriggered: door.y = 1 }
}
