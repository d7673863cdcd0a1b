import QtQuick
import Zorbel.Dashboard

BetaTestScreenPresenter {
    id: screen

    anchors.fill: parent

    ParentPage {
        titleTextId: "betatest/title"
        picture: Qt.resolvedUrl("art/laboratory.svg")
        introTextId: "betatest/intro"
        onBack: screen.backClicked()

        OptionList { width: parent.width; showGlobalOptions: false }
    }
}
