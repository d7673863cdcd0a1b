import QtQuick
import Zorbel.Ui

// Each launch() sends one picture from `from` to `to`, and is answered by exactly one landed().
Item {
    id: flight

    property Item from
    property Item to
    property url source: Theme.icon("diamond")
    property real size: 110
    property real duration: 0.7
    property int newest

    signal landed()

    // When all pictures are in the air, the newest carries one reward more.
    function launch() {
        const next = flyers.itemAt((newest + 1) % flyers.count)
        if (next.cargo === 0) {
            newest = next.index
            next.Play(from, to)
        }
        ++flyers.itemAt(newest).cargo
    }

    Repeater {
        id: flyers
        model: 24

        LinearAnimation {
            required property int index
            property int cargo

            width: flight.size
            height: flight.size
            opacity: moving ? 1 : 0
            duration: flight.duration
            movementCurve.type: Easing.InQuad
            scaleCurve: [0.3, 1.35, 1.2, 1, 0.75]
            arc: 260 * Math.sin(index * 2.4 + 1)
            onArrived: { for (; cargo > 0; --cargo) flight.landed() }

            Art { anchors.fill: parent; source: flight.source; rotation: parent.arc / 12; detail: 1.35 }
        }
    }
}
