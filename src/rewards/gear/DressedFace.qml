import QtQuick
import Zorbel.Rewards

// A drawn child's face under a mask. Both pictures have the same square, so give it only a width.
Item {
    id: face

    property url mask
    property real detail: 1

    height: width

    Art { anchors.fill: parent; source: "art/face.svg"; detail: face.detail }
    Art { anchors.fill: parent; source: face.mask; detail: face.detail }
}
