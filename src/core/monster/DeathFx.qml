import QtQuick
import Zorbel.Core

// The burst that a slain monster leaves.
Node {
    id: effect

    // The `deathFx` of a beam.
    property var look: ({})
    readonly property real seconds: 0.7
    readonly property real spread: 1 - Math.pow(1 - burst.progress, 3)

    objectName: "deathFx"
    onLookChanged: sounds.playAnimSound(look.sound ?? "")

    Rectangle {
        anchors.centerIn: parent
        width: effect.width * 1.5
        height: width
        radius: width / 2
        color: "transparent"
        border.color: effect.look.color ?? "white"
        border.width: effect.width * 0.08
        scale: effect.spread
        opacity: 1 - burst.progress
    }
    Repeater {
        model: effect.look.count ?? 0

        Art {
            // The golden angle scatters them evenly without looking regular.
            readonly property real angle: index * 2.4
            readonly property real reach: effect.width * effect.spread * (0.45 + 0.12 * (index % 5))

            x: (effect.width - width) / 2 + reach * Math.cos(angle)
            y: (effect.height - height) / 2 + reach * Math.sin(angle)
            width: effect.width * (index % 3 ? 0.2 : 0.3)
            height: width
            source: effect.look.particles[index % effect.look.particles.length]
            scale: 1 - Math.pow(burst.progress, 3)
        }
    }
    AnimSoundEmitter { id: sounds }
    StateAnimator {
        initial: "Burst"

        AnimatorState { id: burst; name: "Burst"; length: effect.seconds }
    }
}
