import QtQuick
import Zorbel.Onboarding

CalculationCheckPresenter {
    id: screen
    anchors.fill: parent

    ParentPage {
        titleTextId: "onboarding/gate/title"
        onBack: screen.backClicked()

        MultiplicationGate {}
    }

    LocalizedAudioItem { textId: "onboarding/gate/voice" }
}
