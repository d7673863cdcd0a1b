import QtQuick
import Zorbel.Core

// The frame around every screen: it holds the change's extra bindings and plays the change's animations.
Node {
    id: frame

    property bool slides: true
    // The next screen is coming in above this one.
    property bool covered: false

    readonly property real away: slideIn.active ? Math.pow(1 - slideIn.progress, 3)
                               : slideOut.active ? Math.pow(slideOut.progress, 2) : 0
    readonly property real shrunk: zoom.active ? Math.pow(1 - zoom.progress, 3) : 0
    property real uncovered: covered ? 0 : 1

    width: parent.width
    height: parent.height
    x: slides ? away * width * 0.6 : 0
    scale: 1 - 0.25 * shrunk
    opacity: (1 - away) * (1 - shrunk) * uncovered

    Behavior on uncovered { NumberAnimation { duration: Theme.normal; easing.type: Easing.InQuad } }

    StateAnimator {
        AnimatorState { id: slideIn; name: "ScreenSlideIn"; length: 0.35 }
        AnimatorState { id: slideOut; name: "ScreenSlideOut"; length: 0.3 }
        AnimatorState { id: zoom; name: "ScreenZoom"; length: 0.35 }
        AnimatorState { name: "ScreenSlideNone" }
    }
}
