import QtQuick
import Zorbel.WorldMap

// The shore from which the voyage starts: surf, sand and two palms. The waterline is its top edge.
Item {
    id: beach

    property bool night: false
    property real palmScale: 1
    readonly property color dusk: night ? "#8C54408F" : "transparent"

    width: 1080

    Art { source: "art/surf.svg"; width: 1200; x: -60; opacity: beach.night ? 0.6 : 1; Sway on y { from: -110; to: -80; period: 4200 } }
    Art { source: "art/sand.svg"; width: parent.width; tint: beach.dusk }

    Repeater {
        model: 2

        Art {
            required property int index

            source: "art/palm.svg"
            width: index ? 400 : 460
            x: index ? beach.width - 280 : -150
            y: 150 - height
            scale: beach.palmScale
            mirror: index
            tint: beach.dusk
            transformOrigin: Item.Bottom

            Sway on rotation { from: -1.5; to: 1.5; period: 4000 + index * 700 }
        }
    }
}
