import QtQuick
import Zorbel.WorldMap

// A beach that looks out on the islands: by day, or at Halloween by night. Whatever lives on it can be touched.
SeasonalElementsPresenter {
    id: backdrop

    readonly property bool night: isHalloween
    readonly property real horizon: height * 0.47
    property real drift

    NumberAnimation on drift { from: 0; to: 1; duration: 90000; loops: Animation.Infinite }

    Rectangle {
        width: parent.width
        height: backdrop.horizon + 2
        gradient: Gradient {
            GradientStop { position: 0; color: backdrop.night ? "#2A1B5E" : "#4FBDF2" }
            GradientStop { position: 1; color: backdrop.night ? "#C863A8" : "#E2F9FF" }
        }
    }

    Art { visible: backdrop.night; source: "art/stars.svg"; width: parent.width }
    Art { visible: !backdrop.night; source: "art/rainbow.svg"; width: 1100; x: -10; y: backdrop.horizon - height }

    Repeater {
        model: 4

        Art {
            required property int index

            source: "../scenery/art/cloud.svg"
            width: 240 + index % 2 * 130
            x: (backdrop.drift * (1 + index % 2) + index * 0.29) % 1 * (backdrop.width + width) - width
            y: backdrop.horizon * (0.1 + index * 0.19)
            tint: backdrop.night ? "#B39A7BDB" : "transparent"
        }
    }

    Critter { kind: backdrop.night ? "moon" : "sun"; sound: "sparkle"; x: 820; y: backdrop.horizon * 0.55 - 60; width: 250 }
    Critter { kind: backdrop.night ? "bat" : "gull"; sound: "whoosh"; x: 30; y: backdrop.horizon * 0.55 - 40; width: 210; sway: 10 }

    Sea { y: backdrop.horizon; width: parent.width; height: parent.height - y; night: backdrop.night }
    Art { source: "art/horizon.svg"; width: parent.width; y: backdrop.horizon - 338; tint: backdrop.night ? "#8C34266B" : "transparent" }

    Critter { kind: backdrop.night ? "ghost" : "whale"; sound: "bubbles"; x: 10; y: backdrop.horizon + 10; width: 230; mirror: true }
    Critter { kind: "boat"; sound: "bubbles"; x: 850; y: backdrop.horizon + 30; width: 210 }

    Beach {
        y: parent.height - 600
        palmScale: Math.min(1, (y - backdrop.horizon - 40) / 560)
        night: backdrop.night
    }

    Critter { kind: backdrop.night ? "pumpkin" : "crab"; x: 20; y: parent.height - 290; width: 260 }
    Critter { kind: backdrop.night ? "pumpkin" : "castle"; sound: "pop"; x: 800; y: parent.height - 300; width: 270; sway: 0 }
}
