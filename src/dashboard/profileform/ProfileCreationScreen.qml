import QtQuick
import Zorbel.Dashboard

ProfileCreationScreenPresenter {
    id: screen

    anchors.fill: parent
    form: fields
    guardianColor: colors

    ParentPage {
        titleTextId: "dashboard/profiles/add"
        picture: "qrc:/dashboard/profiles/art/family.svg"
        busy: screen.busy
        onBack: screen.backClicked()

        ProfileForm { id: fields; onAccepted: screen.validateClicked() }

        Card {
            titleTextId: "dashboard/form/color"

            OnboardingFavoriteColorInput { id: colors }
        }

        footer: GameButton { objectName: "Validate"; width: parent.width; busy: screen.busy; enabled: !busy; picture: "next"; textId: "common/continue"; onClicked: screen.validateClicked() }
    }
}
