import QtQuick
import Zorbel.WorldMap

// Open water, whose ripples drift sideways and repeat for ever up and down.
Rectangle {
    id: sea

    property bool night: false
    // How far it has been scrolled down.
    property real scrolled: 0
    property real drift

    readonly property real tile: 800

    clip: true
    gradient: Gradient {
        GradientStop { position: 0; color: sea.night ? "#2F2A7E" : "#169FDB" }
        GradientStop { position: 1; color: sea.night ? "#5B55B8" : "#3FD2E4" }
    }

    Sway on drift { from: -110; to: -10; period: 9000 }

    Repeater {
        model: Math.ceil(sea.height / sea.tile) + 1

        Art {
            required property int index

            source: "art/ripples.svg"
            width: 1200
            x: sea.drift
            y: (sea.scrolled % sea.tile + sea.tile) % sea.tile + (index - 1) * sea.tile
        }
    }
}
