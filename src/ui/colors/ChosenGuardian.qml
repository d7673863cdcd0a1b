import QtQuick
import Zorbel.Ui

// The character of a colour, who hops when the colour changes.
Art {
    id: guardian

    required property string word

    source: "qrc:/ui/characters/art/" + word + ".svg"
    transformOrigin: Item.Bottom
    onWordChanged: hop.restart()

    Sway on rotation { from: -2; to: 2; period: 2600 }
    NumberAnimation { id: hop; target: guardian; property: "scale"; from: 0.6; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
}
