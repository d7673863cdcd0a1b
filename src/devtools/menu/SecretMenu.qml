import QtQuick
import Zorbel.DevTools

// The testers' menu, over the whole screen.
Node {
    objectName: "SecretMenu"
    anchors.fill: parent
    z: 20

    Rectangle { anchors.fill: parent; color: Theme.foam }

    Flickable {
        anchors.fill: parent
        contentHeight: list.height + 2 * Theme.margin
        clip: true

        OptionList { id: list; x: Theme.gap; y: Theme.margin; width: parent.width - 2 * x }
    }
}
