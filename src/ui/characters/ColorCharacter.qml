import QtQuick
import Zorbel.Ui

// The animal of a favourite colour, breathing.
Art {
    id: character

    // Yellow, Green, Cyan, Blue, Purple, Pink, Red or Orange.
    property string favoriteColor: "Yellow"
    property bool breathes: true

    source: "art/" + favoriteColor.toLowerCase() + ".svg"
    transform: Scale {
        origin { x: character.width / 2; y: character.height * 0.93 }
        xScale: 2 - yScale

        SequentialAnimation on yScale {
            running: character.breathes && character.visible
            loops: Animation.Infinite

            NumberAnimation { to: 1.025; duration: 1100; easing.type: Easing.InOutSine }
            NumberAnimation { to: 0.985; duration: 1100; easing.type: Easing.InOutSine }
        }
    }
}
