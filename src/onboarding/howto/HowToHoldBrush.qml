import QtQuick
import Zorbel.Onboarding

HowToScreen {
    id: screen

    step: 3
    textId: "howto/hold"
    tutorialSFX: "sparkle"

    Art { anchors.fill: parent; source: "art/tiles.svg" }

    Item {
        anchors.fill: parent
        rotation: -16 * screen.during(1.6, 2.2)

        Art { x: 262; y: 30; width: 340; source: "qrc:/core/theme/art/bubble.svg"; scale: screen.during(2.1, 2.6) }
        Art { x: 350; y: 90; width: 170; source: "art/brush.svg" }
        Art { x: 1000 - 630 * screen.during(0.3, 1.4); y: 600; width: 700; source: "art/hand.svg" }
    }

    HowToTick { scale: screen.during(2.8, 3.2) }
}
