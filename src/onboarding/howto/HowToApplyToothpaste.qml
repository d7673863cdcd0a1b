import QtQuick
import Zorbel.Onboarding

HowToScreen {
    id: screen

    readonly property real near: during(0.1, 1.0) - 0.45 * during(2.1, 2.8)

    step: 4
    textId: "howto/toothpaste"
    tutorialSFX: "bubbles"

    Art { anchors.fill: parent; source: "art/tiles.svg" }
    Art { x: 500; y: 210; width: 220; rotation: -90; mirror: true; source: "art/brush.svg" }
    Art { x: 135; y: 550; width: 170; transformOrigin: Item.Bottom; scale: screen.during(1.1, 2.0); source: "art/paste.svg" }

    Art {
        x: 700 - 470 * screen.near
        y: 30 + 400 * screen.near
        width: 600
        transformOrigin: Item.Left
        rotation: -32
        source: "art/tube.svg"
    }

    Art { x: 50; y: 60; width: 260; scale: screen.during(2.4, 2.8); source: "art/pea.svg" }
    HowToTick { y: 480; scale: screen.during(2.8, 3.2) }
}
