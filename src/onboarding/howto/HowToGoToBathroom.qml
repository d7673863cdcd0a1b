import QtQuick
import Zorbel.Onboarding

HowToScreen {
    id: screen

    readonly property real walked: during(0.3, 2.6)

    step: 1
    textId: "howto/bathroom"
    tutorialSFX: "boing"

    Art { anchors.fill: parent; source: "art/hall.svg" }

    Art {
        x: 450; y: 190; width: 360
        source: "art/door.svg"
        transform: Scale { origin.x: 360; xScale: 1 - 0.84 * screen.during(1.0, 2.0) }
    }

    Art {
        x: -40 + 380 * screen.walked
        y: 410 - 60 * Math.abs(Math.sin(screen.walked * 4 * Math.PI))
        width: 320
        rotation: 5 * Math.sin(screen.walked * 4 * Math.PI)
        source: "art/child.svg"
    }

    HowToTick { y: 20; scale: screen.during(2.8, 3.2) }
}
