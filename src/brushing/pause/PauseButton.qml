import QtQuick
import Zorbel.Brushing

PauseButtonPresenter {
    id: presenter

    implicitWidth: pause.width
    implicitHeight: pause.height

    IconButton {
        id: pause

        objectName: "Pause"
        width: Theme.touch
        picture: "pause"
        textId: "brushing/pause"
        enabled: presenter.canPause
        onClicked: presenter.pauseClicked()
    }

    BackKey { button: pause }
}
