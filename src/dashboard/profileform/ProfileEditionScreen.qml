import QtQuick
import Zorbel.Dashboard

ProfileEditionScreenPresenter {
    id: screen

    anchors.fill: parent
    form: fields
    portrait: child

    ParentPage {
        titleTextId: "dashboard/form/edit"
        busy: screen.busy
        onBack: screen.backClicked()

        ProfilePresenter {
            id: child

            width: parent.width
            height: 460

            Art { anchors.fill: parent; source: "art/sparkles.svg"; Sway on scale { from: 0.97; to: 1.03; period: 3400 } }
            ProfileAvatar { anchors.centerIn: parent; width: 400; picture: child.picture; PopIn on scale {} }
        }

        ProfileForm { id: fields; onAccepted: screen.saveClicked() }

        ListCard {
            visible: screen.canDelete

            ListRow { objectName: "Delete"; textId: "dashboard/form/delete"; picture: "trash"; color: Theme.brick; onClicked: screen.deleteClicked() }
        }

        footer: GameButton { objectName: "Save"; width: parent.width; busy: screen.busy; enabled: !busy; picture: "check"; textId: "common/save"; onClicked: screen.saveClicked() }
    }
}
