import QtQuick
import Zorbel.Ui

// A row of a ListCard: a picture, a label, a value and an arrow. What is put inside it takes the arrow's place.
Tappable {
    id: row

    property alias textId: label.textId
    property alias replacements: label.replacements
    // An untranslated label.
    property alias label: label.text
    property alias color: label.color
    property alias valueTextId: value.textId
    property alias value: value.text
    // The name of a theme icon; for any other drawing set pictureSource.
    property string picture
    property url pictureSource: Theme.icon(picture)
    property bool hasArrow: trailing.children.length === 0
    default property alias trailing: trailing.data

    width: parent.width
    implicitHeight: 156
    text: label.text

    data: [
        Rectangle { visible: row.y > 0; x: label.x; y: -1; width: row.width - x; height: 3; color: Theme.mist },
        Art { id: symbol; visible: row.pictureSource != ""; anchors.verticalCenter: parent.verticalCenter; width: 84; height: 84; source: row.pictureSource },
        LocalizedTextItem {
            id: label

            anchors { left: parent.left; leftMargin: symbol.visible ? 116 : 0; right: value.left; rightMargin: 16 }
            y: 12
            height: row.height - 2 * y
            font.pixelSize: 44
            horizontalAlignment: Text.AlignLeft
        },
        LocalizedTextItem {
            id: value

            anchors { right: trailing.left; rightMargin: row.hasArrow ? 60 : 0 }
            y: 12
            width: text ? Math.min(row.width * 0.38, text.length * 42) : 0
            height: row.height - 2 * y
            font.pixelSize: 40
            color: Theme.slate
            horizontalAlignment: Text.AlignRight
        },
        Art { visible: row.hasArrow; anchors { right: parent.right; verticalCenter: parent.verticalCenter } width: 48; source: Theme.icon("right"); tint: "#8FA6BC" },
        Row { id: trailing; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
    ]
}
