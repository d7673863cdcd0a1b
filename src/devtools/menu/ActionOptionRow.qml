import QtQuick
import Zorbel.DevTools

ActionOptionPresenter {
    id: row

    width: parent.width
    height: Theme.touch

    Tappable {
        objectName: row.key
        anchors.fill: parent
        onClicked: row.clicked()

        Candy { anchors.fill: parent; radius: 40; depth: 6 }
        GameText { anchors { fill: parent; margins: 24 } text: row.title; textFormat: Text.StyledText; font.pixelSize: Theme.bodyText }
    }
}
