import QtQuick
import Zorbel.Onboarding

HowToScreen {
    id: screen

    step: 2
    textId: "howto/phone"
    tutorialSFX: "whoosh"

    Art { anchors.fill: parent; source: "art/washstand.svg" }
    Art { x: 20; y: 330; width: 380; source: "art/child.svg" }

    Repeater {
        model: 4

        Rectangle {
            required property int index

            x: 510 - index * 46; y: 440 + index * 8
            width: 26; height: 26; radius: 13
            color: Theme.sun
            border { width: 5; color: Theme.edge(Theme.sun) }
            scale: screen.during(1.7 + index * 0.15, 2 + index * 0.15)
        }
    }

    Art {
        x: 560
        y: -400 + 735 * screen.during(0.2, 1.4)
        width: 200
        rotation: -14 + 20 * screen.during(0.9, 1.6)
        transformOrigin: Item.Bottom
        source: "art/phone.svg"

        Art { x: 16; y: 80; width: 168; source: "art/face.svg"; scale: screen.during(2.3, 2.7) }
    }

    HowToTick { scale: screen.during(2.8, 3.2) }
}
