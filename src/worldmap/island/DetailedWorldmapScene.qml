import QtQuick
import Zorbel.WorldMap

DetailedWorldmapSceneInstaller {
    id: scene

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.lagoon }
    WorldBackdrop { anchors.fill: parent; look: scene.look }
    NavigationRoot { anchors.fill: parent }
}
