import QtQuick
import Zorbel.Onboarding

InstructionScreen {
    id: screen

    textId: "howto/hold"
    voice: ""

    Art { x: 292; y: 70; width: 170; source: "qrc:/onboarding/howto/art/brush.svg" }
    Art { x: 760 - 448 * screen.corrected; y: 630; width: 700; source: "qrc:/onboarding/howto/art/hand.svg" }
}
