import QtQuick
import Zorbel.Rewards

// A wrapped box that wriggles while it waits, and whose lid flies off as `opened` goes from 0 to 1.
Tappable {
    id: box

    property int variant
    property real opened

    width: 320
    height: 400
    text: name.text
    transformOrigin: Item.Bottom

    LocalizedText { id: name; textId: "gift/box"; replacements: [box.variant + 1] }

    Art { y: 140; width: 320; detail: 1.4; source: "art/box" + box.variant + ".svg" }

    Art {
        id: lid

        property real hop

        source: "art/lid" + box.variant + ".svg"
        width: 320
        detail: 1.4
        x: 380 * box.opened
        y: -10 - 900 * box.opened - 22 * hop
        rotation: 160 * box.opened + 4 * hop
        opacity: Math.min(1, 4 * (1 - box.opened))

        Sway on hop { from: 0; to: 1; period: 700 + 130 * box.variant }
    }
}
