import QtQuick
import Zorbel.Rewards

// The selected jaw, afloat. It shows itself off when it comes into view, on showOff(), and when it is tapped.
Item {
    id: preview

    function showOff() { turn.restart() }

    width: 760
    height: width
    onVisibleChanged: visible ? turn.restart() : turn.stop()

    Jaw {
        id: jaw
        width: preview.width
        height: width
        opening: -0.3
        Sway on y { from: -10; to: 10; period: 2800 }
    }
    TapHandler { onTapped: preview.showOff() }

    component Move: NumberAnimation { target: jaw; easing.type: Easing.InOutSine }
    SequentialAnimation {
        id: turn

        SequentialAnimation {
            loops: 2
            Move { property: "opening"; to: -1; duration: 140 }
            Move { property: "opening"; to: -0.3; duration: 200 }
        }
        Move { property: "orientation"; to: 0.7; duration: 600 }
        Move { property: "orientation"; to: -0.7; duration: 1100 }
        Move { property: "orientation"; to: 0; duration: 600 }
    }
}
