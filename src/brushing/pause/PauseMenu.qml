import QtQuick
import Zorbel.Brushing

// The pause menu's two panels. Put it above the rest of the screen.
PauseMenuPresenter {
    id: menu

    anchors.fill: parent

    Loader {
        anchors.fill: parent
        active: menu.showsPausePanel
        sourceComponent: PopupFrame {
            id: pausePanel

            objectName: "PausePanel"
            titleTextId: "brushing/pause"
            picture: Qt.resolvedUrl("art/nap.svg")
            dismissButton: resume

            GameButton { id: resume; objectName: "Resume"; width: pausePanel.innerWidth; textId: "brushing/resume"; picture: "play"; onClicked: menu.resumeClicked() }
            GameButton { objectName: "Home"; width: pausePanel.innerWidth; height: 150; color: Theme.white; textId: "common/home"; picture: "home"; onClicked: menu.homeClicked() }
        }
    }

    Loader {
        anchors.fill: parent
        active: menu.showsConfirmPanel
        sourceComponent: PopupFrame {
            id: confirmPanel

            objectName: "ConfirmPanel"
            titleTextId: "brushing/quitTitle"
            picture: "qrc:/core/theme/art/mascot-oops.svg"
            dismissButton: cancel

            LocalizedTextItem { width: confirmPanel.innerWidth; textId: "brushing/quitMessage"; font.pixelSize: Theme.bodyText; color: Theme.slate }
            GameButton { id: cancel; objectName: "CancelExit"; width: confirmPanel.innerWidth; textId: "common/back"; picture: "brush"; onClicked: menu.cancelClicked() }
            GameButton { objectName: "ConfirmExit"; width: confirmPanel.innerWidth; height: 150; color: Theme.white; textId: "common/quit"; picture: "home"; onClicked: menu.confirmClicked() }
        }
    }
}
