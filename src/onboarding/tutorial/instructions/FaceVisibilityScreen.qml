import QtQuick
import Zorbel.Onboarding

InstructionScreen {
    id: screen

    textId: "tutorial/welcome"

    Art {
        x: 210
        y: 56
        width: 480
        source: "qrc:/onboarding/howto/art/phone.svg"

        Item {
            x: 38
            y: 84
            width: 404
            height: 744
            clip: true

            Art { x: -28 + 260 * (1 - screen.corrected); y: 110 + 190 * (1 - screen.corrected); width: 460; source: "qrc:/onboarding/howto/art/child.svg" }
        }

        Art { x: 20; y: 170; width: 440; source: "art/viewfinder.svg"; scale: 1.3 - 0.3 * screen.approved; opacity: screen.approved }
    }

    Mascot { x: 10; y: 700; width: 280 }
}
