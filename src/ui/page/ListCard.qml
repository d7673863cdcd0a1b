import QtQuick
import Zorbel.Ui

// A card of ListRows.
Card {
    padding: 10
    spacing: 0
}
