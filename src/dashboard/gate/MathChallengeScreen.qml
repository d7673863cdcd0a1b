import QtQuick
import Zorbel.Dashboard

MathChallengeScreenPresenter {
    id: screen

    anchors.fill: parent

    ParentPage {
        titleTextId: "dashboard/gate/title"
        onBack: screen.backClicked()

        MultiplicationGate {}
    }
}
