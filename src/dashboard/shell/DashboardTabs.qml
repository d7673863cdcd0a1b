import QtQuick
import Zorbel.Dashboard

// The bar at the foot of the children's, tips and settings screens. Their pages leave its height as `bottomInset`.
Rectangle {
    id: bar

    // The screen that carries the bar, whose tab is the selected one.
    required property string host

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: 220
    color: Theme.white

    Rectangle { width: parent.width; height: 5; color: Theme.mist }

    Row {
        anchors.centerIn: parent

        NavigationTab {
            objectName: "ProfilesTab"
            screen: bar.host === "ProfileList" ? bar.host : "DetailedProfileList"
            transition: "GoToProfiles"
            analyticsEvent: "ScreenEngagement_GoBackToProfiles"
            icon: "person"
            textId: "dashboard/tabs/profiles"
        }

        NavigationTab {
            objectName: "TipsTab"
            screen: bar.host === "TipList" ? bar.host : "TipSelection"
            transition: "GoToTipSelection"
            analyticsEvent: "ScreenEngagement_GoToTipSelection"
            icon: "help"
            textId: "dashboard/tabs/tips"
        }

        NavigationTab {
            objectName: "SettingsTab"
            screen: "Settings"
            transition: "GoToSettings"
            analyticsEvent: "ScreenEngagement_GoToSettings"
            icon: "settings"
            textId: "dashboard/tabs/settings"
        }
    }
}
