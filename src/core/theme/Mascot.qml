import QtQuick
import Zorbel.Core

// The tooth who leads through the game, breathing.
Art {
    id: mascot

    source: "art/mascot.svg"
    transform: Scale {
        origin.x: mascot.width / 2
        origin.y: mascot.height
        xScale: 2 - yScale

        Sway on yScale { from: 1; to: 1.025; period: 2200 }
    }
}
