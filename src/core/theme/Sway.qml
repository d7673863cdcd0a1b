import QtQuick
import Zorbel.Core

// Moves a number gently to and fro for ever:  Sway on scale { from: 1; to: 1.05 }
SequentialAnimation {
    id: sway

    property real from
    property real to
    // Of one way there and back.
    property int period: 2000

    loops: Animation.Infinite

    NumberAnimation { from: sway.from; to: sway.to; duration: sway.period / 2; easing.type: Easing.InOutSine }
    NumberAnimation { from: sway.to; to: sway.from; duration: sway.period / 2; easing.type: Easing.InOutSine }
}
