import QtQuick
import Zorbel.Ui

// What every profile card shares: it squashes and clicks when pressed.
ProfilePresenter {
    id: card

    default property alias content: face.data

    Tappable { id: face; anchors.fill: parent; text: card.nameLabel?.text ?? ""; onClicked: card.clicked() }
}
