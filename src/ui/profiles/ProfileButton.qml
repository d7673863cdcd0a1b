import QtQuick
import Zorbel.Ui

// What every profile card shares: it squashes and clicks when pressed.
ProfilePresenter {
    id: card

    default property alias content: face.data

    Accessible.name: name
    Accessible.role: Accessible.Button

    MouseArea {
        id: face
        anchors.fill: parent
        scale: pressed ? 0.95 : 1
        onClicked: card.clicked()

        Behavior on scale { NumberAnimation { duration: Theme.quick } }
    }

    ButtonSoundPlayer { button: card; buttonSound: "click" }
}
