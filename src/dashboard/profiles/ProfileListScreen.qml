import QtQuick
import Zorbel.Dashboard

ProfileListScreenPresenter {
    id: screen

    anchors.fill: parent

    ParentPage {
        titleTextId: "dashboard/profiles/title"
        picture: "qrc:/dashboard/profiles/art/family.svg"
        introTextId: "dashboard/profiles/intro"
        bottomInset: tabs.height
        headerAction: BetaTestButton { visible: screen.hasBetaTest; onClicked: screen.betaTestClicked() }
        onBack: screen.backClicked()

        Column { id: cards; anchors.horizontalCenter: parent.horizontalCenter; spacing: Theme.gap }
        GameButton { objectName: "AddChild"; width: parent.width; picture: "plus"; textId: "dashboard/profiles/add"; onClicked: screen.createClicked() }
    }

    ProfileListPresenter { list: cards; cardBlueprint: "ui/profiles/ProfileRow.qml" }
    DashboardTabs { id: tabs; host: "ProfileList" }
    ReleaseNotePresenter {}
}
