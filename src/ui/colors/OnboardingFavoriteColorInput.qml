import QtQuick
import Zorbel.Ui

// For the profile forms: the guardian in a halo of the colour, beside the buttons, of which the chosen one is ticked.
FavoriteColorInput {
    id: root

    readonly property var tints: ({yellow: "#FFEB04", green: "#00FF00", cyan: "#00FFFF", blue: "#0000FF", purple: "#743798", pink: "#D74190", red: "#FF0000", orange: "#F07418"})

    width: parent.width
    implicitHeight: buttons.height

    Rectangle { anchors.centerIn: guardian; width: guardian.width; height: width; radius: width / 2; color: root.tints[root.chosen]; opacity: 0.2; antialiasing: true }
    ChosenGuardian { id: guardian; width: parent.width - buttons.width - 24; height: parent.height; word: root.chosen }
    ColorButtons { id: buttons; anchors.right: parent.right; width: 576; spacing: 16; input: root; marksChosen: true }
}
