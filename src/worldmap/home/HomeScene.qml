import QtQuick
import Zorbel.WorldMap

HomeSceneInstaller {
    id: scene

    // What a screen has beyond the shortest.
    readonly property real spare: height - 1920

    anchors.fill: parent

    SoundLoopPlayer { sound: "menu" }
    HomeBackdrop { anchors.fill: parent }

    LogoPresenter {
        objectName: "Logos"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 215 + scene.spare * 0.25
        width: 720
        height: 300
        halvencoLogo: maker

        OutlinedText { id: maker; objectName: "HalvencoLogo"; width: parent.width; text: "Halvenco"; size: 56; outline: Theme.brick }

        FlavourLogo {
            y: 70
            width: parent.width

            Sway on rotation { from: -1.5; to: 1.5; period: 4000 }
            HomeSecretMenuTrigger { anchors.fill: parent; menuParent: scene; SecretButton {} }
        }
    }

    HomeProfileList { y: 530 + scene.spare * 0.62; width: parent.width }
    HomeMenu { anchors.fill: parent }

    GoToVitrioHome {
        id: platform

        x: 66
        y: 300

        IconButton { objectName: "PlatformHome"; picture: "home"; textId: "home/leave"; onClicked: platform.clicked() }
    }

    ReleaseNotePresenter {}
    WorldsUnavailablePresenter {}
}
