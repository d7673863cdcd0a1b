import QtQuick
import Zorbel.Dashboard

TipDetailScreenPresenter {
    id: screen

    anchors.fill: parent

    ParentPage {
        titleTextId: screen.titleTextId
        onBack: screen.backClicked()

        TipDetail { tipName: screen.tipName }

        footer: GameButton { objectName: "GotIt"; width: parent.width; textId: "dashboard/tips/gotIt"; picture: "check"; onClicked: screen.backClicked() }
    }
}
