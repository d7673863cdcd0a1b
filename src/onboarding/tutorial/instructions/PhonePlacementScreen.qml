import QtQuick
import Zorbel.Onboarding

InstructionScreen {
    id: screen

    textId: "tutorial/stand"
    background: "qrc:/onboarding/howto/art/washstand.svg"

    Art { x: 20; y: 330; width: 380; source: "qrc:/onboarding/howto/art/child.svg" }

    Art {
        x: 400 + 140 * screen.corrected
        y: 50 + 250 * screen.corrected
        width: 200
        rotation: -24 * (1 - screen.corrected)
        source: "qrc:/onboarding/howto/art/phone.svg"

        Art { x: 16; y: 80; width: 168; source: "qrc:/onboarding/howto/art/face.svg"; scale: screen.approved }
    }

    Art { x: 500; y: 604; width: 280; source: "art/stand.svg" }
}
