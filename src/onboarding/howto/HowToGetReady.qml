import QtQuick
import Zorbel.Onboarding

HowToScreen {
    id: screen

    step: 5
    textId: "howto/ready"
    tutorialSFX: "success"

    Art { anchors.fill: parent; source: "art/tiles.svg" }
    Art { x: 60; y: 40; width: 780; source: "art/child.svg" }

    Art {
        x: 1150 - 510 * screen.during(0.2, 1.2) + 26 * Math.sin(screen.during(1.2, 3.4) * 10 * Math.PI)
        y: 330
        width: 110
        rotation: -78
        mirror: true
        source: "art/brush.svg"
    }

    Repeater {
        model: 7

        Art {
            required property int index
            readonly property real blown: screen.during(1.3 + index * 0.2, 2.3 + index * 0.2)

            x: 400 + (index % 2 ? 1 : -1) * (130 + index * 34) * blown
            y: 520 + (110 - index * 75) * blown
            width: 80 + index % 3 * 24
            scale: blown
            source: index % 3 == 1 ? Theme.icon("star") : "qrc:/core/theme/art/bubble.svg"
        }
    }
}
