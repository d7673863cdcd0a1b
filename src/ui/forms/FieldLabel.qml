import QtQuick
import Zorbel.Ui

// The caption above a field, with a star if the field is mandatory.
LocalizedTextItem {
    id: label

    property bool mandatory: false

    visible: textId !== ""
    x: 8
    width: parent.width - 60
    font.pixelSize: 40
    horizontalAlignment: Text.AlignLeft

    GameText { visible: label.mandatory; x: label.contentWidth + 12; text: "*"; color: Theme.brick }
}
