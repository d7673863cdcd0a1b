import QtQuick
import Zorbel.Brushing

// An alarm clock that shows a time in figures.
Item {
    property alias time: figures.text

    implicitWidth: 440
    implicitHeight: 440
    transformOrigin: Item.Bottom

    Sway on rotation { from: -2; to: 2 }

    Art { anchors.fill: parent; source: "art/clock.svg" }
    GameText { id: figures; x: 85; y: 215; width: 270; height: 130; font.pixelSize: 112; color: Theme.deepSea }
}
