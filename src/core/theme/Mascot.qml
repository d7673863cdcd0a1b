import QtQuick
import Zorbel.Core

// The tooth who leads through the game, breathing.
Art {
    id: mascot

    source: "art/mascot.svg"
    transform: Scale { id: breath; origin.x: mascot.width / 2; origin.y: mascot.height; xScale: 2 - yScale }

    SequentialAnimation {
        loops: Animation.Infinite
        running: mascot.visible
        NumberAnimation { target: breath; property: "yScale"; to: 1.025; duration: 1100; easing.type: Easing.InOutSine }
        NumberAnimation { target: breath; property: "yScale"; to: 1; duration: 1100; easing.type: Easing.InOutSine }
    }
}
