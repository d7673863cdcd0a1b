import QtQuick
import Zorbel.Brushing

SpitPresenter {
    id: spit

    anchors.fill: parent
    spitVoice: "brushing/spit"

    Loader {
        anchors.fill: parent
        active: spit.spitPaused
        sourceComponent: PopupFrame {
            id: panel

            objectName: "SpitPanel"
            titleTextId: "brushing/spit"
            picture: Qt.resolvedUrl("art/spit.svg")
            dismissButton: done

            LocalizedTextItem { width: panel.innerWidth; textId: "brushing/spitMessage"; font.pixelSize: Theme.bodyText; lineHeight: 1.2; color: Theme.slate }
            GameButton { id: done; objectName: "SpitDone"; width: panel.innerWidth; textId: "brushing/resume"; picture: "play"; onClicked: spit.unpauseClicked() }
        }
    }
}
