import QtQuick
import Zorbel.WorldMap

// A round button over scenery, with its name beneath it.
IconButton {
    id: button

    OutlinedText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 6 }
        width: 270
        size: 40
        text: button.text
    }
}
