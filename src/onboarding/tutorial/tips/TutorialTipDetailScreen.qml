import QtQuick
import Zorbel.Onboarding

TutorialTipDetailPresenter {
    id: screen

    anchors.fill: parent

    ParentPage {
        titleTextId: screen.titleTextId
        onBack: screen.backClicked()

        TipDetail { tipName: screen.tipName }
    }
}
