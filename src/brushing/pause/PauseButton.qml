import QtQuick
import Zorbel.Brushing

PauseButtonPresenter {
    id: presenter

    implicitWidth: button.width
    implicitHeight: button.height

    IconButton {
        id: button

        objectName: "Pause"
        width: Theme.touch
        picture: "pause"
        textId: "brushing/pause"
        enabled: presenter.canPause
        onClicked: presenter.pauseClicked()
    }
}
