import QtQuick
import Zorbel.Rewards

// A point on the middle line of a screen, at a share of its height. What is inside centres itself on it.
Item {
    property real at

    x: parent.width / 2
    y: parent.height * at
}
