import QtQuick
import Zorbel.Onboarding

InstructionScreen {
    id: screen

    textId: "tutorial/coloredDots"

    Art { x: 245; y: 230; width: 340; source: "art/viewfinder.svg"; scale: 1.3 - 0.3 * screen.approved; opacity: screen.approved }

    Art {
        x: 292
        y: 70
        width: 170
        source: "qrc:/onboarding/howto/art/brush.svg"

        Repeater {
            model: [Theme.grape, Theme.mint, Theme.lagoon]

            Rectangle {
                required property int index
                required property color modelData

                x: 96; y: 238 + 64 * index
                width: 54; height: 54; radius: 27
                color: modelData
                border { width: 6; color: Theme.edge(modelData) }
                antialiasing: true
                scale: 1 + 0.15 * screen.approved
            }
        }
    }

    Art { x: 312; y: 250 + 380 * screen.corrected; width: 700; source: "qrc:/onboarding/howto/art/hand.svg" }
}
