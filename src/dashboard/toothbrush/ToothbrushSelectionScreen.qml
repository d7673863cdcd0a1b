import QtQuick
import Zorbel.Dashboard

ToothbrushSelectionScreenPresenter {
    id: screen

    anchors.fill: parent

    ParentPage {
        titleTextId: "dashboard/toothbrush/title"
        busy: screen.busy
        onBack: screen.backClicked()

        ToothbrushPicker {}

        footer: GameButton { objectName: "Confirm"; width: parent.width; busy: screen.busy; enabled: !busy; picture: "check"; textId: "common/save"; onClicked: screen.confirmClicked() }
    }
}
