import QtQuick
import Zorbel.Ui

// For the child: a big guardian above the buttons, of which the chosen one is enlarged.
FavoriteColorInput {
    id: root

    width: parent.width
    implicitHeight: buttons.y + buttons.height + 30

    ChosenGuardian { id: guardian; anchors.horizontalCenter: parent.horizontalCenter; width: 520; height: 520; word: root.chosen }
    ColorButtons { id: buttons; x: 30; y: guardian.height + 50; width: parent.width - 2 * x; spacing: 44; input: root; chosenScale: 1.3 }
}
