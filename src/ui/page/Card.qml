import QtQuick
import Zorbel.Ui

// A white card as wide as its parent, with a column of whatever is put inside it under an optional title.
Rectangle {
    id: card

    property alias titleTextId: title.textId
    property real padding: 40
    property alias spacing: column.spacing
    default property alias content: column.data

    width: parent.width
    implicitHeight: column.height + 2 * padding
    radius: 48
    color: Theme.white
    border { width: 4; color: Theme.mist }
    antialiasing: true

    Rectangle { z: -1; y: 10; width: card.width; height: card.height; radius: card.radius; color: Theme.mist; antialiasing: true }

    Column {
        id: column

        x: 40
        y: card.padding
        width: card.width - 2 * x
        spacing: 28

        LocalizedTextItem { id: title; visible: textId !== ""; width: parent.width; font.pixelSize: 50; horizontalAlignment: Text.AlignLeft }
    }
}
