import QtQuick
import Zorbel.Core

// The way out of a screen, in its top left corner. Escape takes it too.
IconButton {
    id: back

    objectName: "Back"
    picture: "back"
    textId: "common/back"

    BackKey { button: back }
}
