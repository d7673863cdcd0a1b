import QtQuick
import Zorbel.Dashboard

ProfileDetailScreenPresenter {
    id: screen

    anchors.fill: parent
    profile: child
    profileDetailGenerator: days

    ParentPage {
        titleTextId: "history/title"
        onBack: screen.backClicked()
        headerAction: IconButton { objectName: "EditProfile"; width: 144; color: Theme.white; picture: "edit"; textId: "history/edit"; onClicked: screen.editClicked() }

        ProfileRow { id: child; width: parent.width; enabled: false }
        ProfileDetailGenerator { id: days }
    }
}
