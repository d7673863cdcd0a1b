import QtQuick
import Zorbel.Onboarding

TutorialTipListPresenter {
    id: screen

    anchors.fill: parent

    ParentPage {
        titleTextId: screen.titleTextId
        onBack: screen.backClicked()

        TipGrid { tips: screen.tips }
    }
}
