import QtQuick
import Zorbel.Brushing

TimedBrushingSceneInstaller {
    growsRenderer: true
    anchors.fill: parent

    BrushingSceneBinder { id: scenery }

    Rectangle { anchors.fill: parent; color: Theme.lagoon; visible: !backdrop.visible }
    WorldBackdrop { id: backdrop; anchors.fill: parent; look: scenery.background; still: screens.screen === "Brushing"; visible: !!look.folder }
    NavigationRoot { id: screens; anchors.fill: parent }
}
