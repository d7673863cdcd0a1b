import QtQuick
import Zorbel.Ui

// Running text in a ParentPage or a Card.
LocalizedTextItem {
    width: parent.width
    font.pixelSize: 42
    lineHeight: 1.25
    color: Theme.slate
    horizontalAlignment: Text.AlignLeft
}
