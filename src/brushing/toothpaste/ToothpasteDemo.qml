import QtQuick
import Zorbel.Brushing

// A tube comes to a brush, leaves a blob on it and draws back, as `progress` goes from 0 to 1.
Item {
    id: demo

    property real progress

    readonly property real near: ramp(0, 0.3) - ramp(0.7, 0.95)
    readonly property real squeezed: ramp(0.33, 0.68)

    function ramp(from: real, to: real): real { return 0.5 - 0.5 * Math.cos(Math.PI * Math.max(0, Math.min(1, (progress - from) / (to - from)))) }

    implicitWidth: 900
    implicitHeight: 860

    Art { x: 40; y: 620; width: 830; source: "art/brush.svg" }
    Art { x: 72; y: 508; width: 190; source: "art/paste.svg"; transformOrigin: Item.Bottom; scale: demo.squeezed }

    Art {
        x: 330 - 270 * demo.near
        y: 20 + (140 - 120 * demo.squeezed) * demo.near
        width: 260
        source: "art/tube.svg"
        transformOrigin: Item.Bottom
        rotation: 34 - 14 * demo.near
        scale: 1 - 0.06 * Math.sin(Math.PI * demo.squeezed)
    }

    Repeater {
        model: [Qt.point(20, 440), Qt.point(160, 380), Qt.point(290, 520)]

        Art {
            required property point modelData

            x: modelData.x
            y: modelData.y
            width: 76
            source: Theme.icon("star")
            scale: demo.ramp(0.85, 1)

            Sway on rotation { from: -14; to: 14; period: 1400 }
        }
    }
}
