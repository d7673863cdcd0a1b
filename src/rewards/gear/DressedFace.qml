import QtQuick
import Zorbel.Rewards

// A drawn child's face under a mask. Both pictures have the same square, so give it only a width.
Item {
    id: face

    property url mask
    property alias tint: worn.tint

    height: width

    Art { anchors.fill: parent; source: "art/face.svg" }
    Art { id: worn; anchors.fill: parent; source: face.mask }
}
