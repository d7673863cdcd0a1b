import QtQuick
import Zorbel.Core

// A mask around the point between its eyes, which is this item's position.
Node {
    id: rig

    // An entry of `masks` in a world.json.
    property var look: ({})

    // The picture's eyes are 150 apart, and the viewer scales the rig by 11 times their share of the view's width.
    readonly property real unit: (parent?.width ?? 0) / (150 * 11)

    objectName: "mask"
    // Unseen until there is a face to sit on.
    scale: 0

    Art {
        x: -400 * rig.unit
        y: -480 * rig.unit
        width: 800 * rig.unit
        height: width
        source: rig.look.image ?? ""
        detail: 2.5 // About its scale on a face at arm's length.
    }
}
