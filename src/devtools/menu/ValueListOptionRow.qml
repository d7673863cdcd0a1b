import QtQuick
import Zorbel.DevTools

ValueListOptionPresenter {
    id: row

    width: parent.width
    height: 180

    component Arrow: IconButton {
        required property bool forwards

        anchors.verticalCenter: parent.verticalCenter
        width: 130
        picture: forwards ? "right" : "left"
    }

    Rectangle { anchors.fill: parent; radius: 40; color: Theme.white; border { width: 4; color: Theme.mist } }

    Arrow { objectName: row.key + "Previous"; x: 24; forwards: false; onClicked: row.clicked(false); onDownChanged: row.held(false, down) }
    Arrow { objectName: row.key + "Next"; x: row.width - width - 24; forwards: true; onClicked: row.clicked(true); onDownChanged: row.held(true, down) }

    GameText { x: 170; y: 20; width: row.width - 2 * x; height: 70; text: row.title; textFormat: Text.StyledText; font.pixelSize: Theme.smallText; color: Theme.slate }
    GameText { objectName: row.key + "Value"; x: 170; y: 88; width: row.width - 2 * x; height: 72; text: row.value; font.pixelSize: Theme.bodyText }
}
