import QtQuick
import Zorbel.DevTools

TextOptionPresenter {
    id: row

    width: parent.width
    height: 110

    GameText { anchors.fill: parent; text: row.title; textFormat: Text.StyledText; font.pixelSize: Theme.smallText; color: Theme.slate }
}
