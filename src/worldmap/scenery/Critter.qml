import QtQuick
import Zorbel.WorldMap

// A piece of scenery that bobs, and that jumps with a sound and a few sparks when it is touched.
Item {
    id: critter

    // One of the pictures in scenery/art.
    required property string kind
    property string sound: "boing"
    property bool mirror: false
    // Degrees either way.
    property real sway: 4
    property real hop

    width: 260
    height: width

    Art {
        width: parent.width
        height: parent.height
        y: -0.3 * height * Math.sin(critter.hop * Math.PI)
        source: Qt.resolvedUrl("art/" + critter.kind + ".svg")
        mirror: critter.mirror
        transformOrigin: Item.Bottom
        scale: 1 + 0.15 * Math.sin(critter.hop * Math.PI)

        Sway on rotation { from: -critter.sway; to: critter.sway; period: 2200 + 170 * critter.kind.length }
    }

    Burst { id: sparks; anchors.centerIn: parent; reach: critter.width * 0.7 }
    NumberAnimation { id: jump; target: critter; property: "hop"; from: 0; to: 1; duration: Theme.slow }
    ButtonSoundPlayer { button: touch; buttonSound: critter.sound }

    ClickableScrollElement {
        id: touch

        anchors { fill: parent; margins: critter.width * 0.1 }
        onClicked: { jump.restart(); sparks.fire() }
    }
}
