import QtQuick
import Zorbel.Onboarding

OnboardingNavigationInstaller {
    anchors.fill: parent

    DrawingRehearsal {}
    LagoonBackdrop { anchors.fill: parent }
    NavigationRoot { anchors.fill: parent }
    SoundLoopPlayer { sound: "menu" }
}
