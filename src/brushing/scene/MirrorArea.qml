import QtQuick
import Zorbel.Brushing

// The part of the brushing scene in which the child sees themself. Children lie in the camera picture, which is larger:
// the mirror shows the part around the face.
Item {
    id: mirror

    default property alias content: picture.data
    // What is left for the game below the mirror.
    readonly property real roomBelow: stage.height - y - height
    // Where a well-placed child's eyes are.
    readonly property real eyeLine: height * 0.46

    x: 48
    y: 204
    width: stage.width - 2 * x
    height: (stage.height - y) * 0.55
    clip: true

    Item {
        id: picture

        x: -mirror.x
        y: mirror.eyeLine - 0.4 * height
        width: stage.width
        height: 1600
    }
}
