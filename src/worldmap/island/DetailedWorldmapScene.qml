import QtQuick
import Zorbel.WorldMap

DetailedWorldmapSceneInstaller {
    id: scene

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: scene.look.sky?.[0] ?? Theme.lagoon }
    NavigationRoot { anchors.fill: parent }
}
