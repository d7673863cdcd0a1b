import QtQuick
import Zorbel.Onboarding

// A little brush that scrubs with its head at this point.
Node {
    objectName: "BrushMarker"
    rotation: -72

    PopIn on scale {}

    Art {
        x: -20
        width: 70
        source: "qrc:/onboarding/howto/art/brush.svg"

        Sway on y { from: -66; to: -26; period: 420 }
    }
}
