import QtQuick
import Zorbel.Onboarding

InteractiveTutorialScenePresenter {
    anchors.fill: parent

    LagoonBackdrop { anchors.fill: parent }
    NavigationRoot { anchors.fill: parent }
}
