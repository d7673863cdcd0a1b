import QtQuick
import Zorbel.Onboarding

// Says "that's right" at the end of an animation.
Candy {
    x: 690
    y: 50
    width: 160
    height: 168
    depth: 8
    color: Theme.mint

    Art { anchors { centerIn: parent; verticalCenterOffset: -4 } width: 100; source: Theme.icon("check") }
}
