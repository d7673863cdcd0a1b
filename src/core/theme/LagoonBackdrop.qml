import QtQuick
import Zorbel.Core

// The children's background where no world supplies one: light through water, rising bubbles and a bank of foam.
Rectangle {
    id: backdrop

    property color shallow: "#7FE0F2"
    property color deep: Theme.lagoon
    property real drift

    gradient: Gradient {
        GradientStop { position: 0; color: backdrop.shallow }
        GradientStop { position: 0.8; color: backdrop.deep }
    }

    NumberAnimation on drift { from: 0; to: 1; duration: 40000; loops: Animation.Infinite; running: backdrop.visible }

    Art { anchors.fill: parent; source: "art/light.svg"; fillMode: Art.Stretch; detail: 0.5 }

    Repeater {
        model: 14

        Art {
            required property int index
            readonly property real risen: (backdrop.drift * (1 + index % 3) + index * 0.37) % 1

            source: "art/bubble.svg"
            width: 60 + index % 3 * 50
            x: index * 0.618 % 1 * backdrop.width - width / 2 + 30 * Math.sin(risen * 12 + index)
            y: backdrop.height - risen * (backdrop.height + height)
            opacity: 0.45 + index % 3 * 0.2
        }
    }

    Art {
        anchors.bottom: parent.bottom
        source: "art/foam.svg"
        width: parent.width + 80
        x: -40 + 30 * Math.sin(backdrop.drift * 8 * Math.PI)
    }
}
