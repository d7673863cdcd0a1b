import QtQuick
import Zorbel.Core

// Leads to Home from the top left corner of any scene that may go there.
BackToHomePresenter {
    id: root

    x: 44
    y: 60
    width: button.width
    height: button.height

    BackButton {
        id: button

        objectName: "Home"
        picture: "home"
        textId: "common/home"
        onClicked: root.homeClicked()

        PopIn on scale { delay: 200 }
    }
}
