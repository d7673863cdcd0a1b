import QtQuick
import Zorbel.Onboarding

FirstToothbrushPresenter {
    id: screen
    anchors.fill: parent

    ParentPage {
        titleTextId: "onboarding/toothbrush/title"
        onBack: screen.backClicked()

        ToothbrushPicker {}

        footer: GameButton { objectName: "Next"; width: parent.width; enabled: screen.hasSelected; greyWhenDisabled: !screen.hasSelected; textId: "common/next"; picture: "next"; onClicked: screen.validateClicked() }
    }
}
