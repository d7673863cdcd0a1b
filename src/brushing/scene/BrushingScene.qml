import QtQuick
import Zorbel.Brushing

BrushingSceneInstaller {
    growsRenderer: true
    anchors.fill: parent
    feedbackOutputImage: camera

    BrushingSceneBinder { id: scenery }

    Rectangle { anchors.fill: parent; color: Theme.lagoon; visible: !backdrop.visible }
    WorldBackdrop { id: backdrop; anchors.fill: parent; look: scenery.background; still: true; visible: !!look.folder }

    Item {
        anchors.fill: parent
        visible: opacity > 0
        opacity: screens.screen === "ToothpasteApplication" ? 0 : 1

        Behavior on opacity { NumberAnimation { duration: Theme.normal } }

        MirrorArea {
            id: mirror

            CameraFeedback { id: camera; anchors.fill: parent }
            MaskViewer { anchors.fill: parent; clip: false }
        }

        MirrorRim { anchors.fill: mirror; paint: scenery.background.palette?.primary ?? Theme.sun }
    }

    Art { y: 64; width: parent.width; height: 300; source: scenery.hudBackground; visible: camera.visible }

    NavigationRoot { id: screens; anchors.fill: parent; slides: false }

    BrushingDebugDisplayer {
        DebugLevelPresenter { id: level }
        DebugLabel { x: 80; y: 400; text: level.text }
    }
}
