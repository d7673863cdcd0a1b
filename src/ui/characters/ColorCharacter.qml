import QtQuick
import Zorbel.Ui

// The animal of a favourite colour, breathing.
Art {
    id: character

    // Yellow, Green, Cyan, Blue, Purple, Pink, Red or Orange.
    property string favoriteColor: "Yellow"
    property bool breathes: true

    source: "qrc:/ui/characters/art/" + favoriteColor.toLowerCase() + ".svg"
    transform: Scale {
        origin { x: character.width / 2; y: character.height * 0.93 }
        xScale: 2 - yScale

        Sway on yScale { from: 0.985; to: 1.025; running: character.breathes && character.visible }
    }
}
