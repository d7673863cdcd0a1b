import QtQuick
import Zorbel.Core

// The animations that every monster shares. All of them follow the animator's progress, so pausing freezes them.
Monster {
    id: monster

    readonly property real turn: 2 * Math.PI
    readonly property real hop: attack.active ? Math.abs(Math.sin(attack.progress * turn)) : 0
    readonly property real shudder: hit.active ? Math.sin(hit.progress * turn) : 0
    readonly property real swell: Math.min(1, death.progress / burst.time * death.length)
    readonly property real flight: Math.max(0, (despawn.progress - 0.3) / 0.7)
    // From 0 to 1 with an overshoot.
    readonly property real grown: 1 + (2.7 * entrance.progress - 1) * Math.pow(entrance.progress - 1, 2)

    objectName: "monster"
    width: 260
    height: 260
    animator: animator

    MonsterFigure {
        width: monster.width
        height: monster.height
        x: width * (0.03 * monster.shudder + 0.5 * monster.flight)
        y: -height * (0.08 * monster.hop + 1.4 * monster.flight * monster.flight)
        look: monster.look
        paused: animator.speed === 0
        squinting: hit.active
        knockedOut: death.active
        visible: monster.swell < 1
        opacity: 1 - Math.pow(monster.flight, 3)
        transformOrigin: Item.Bottom
        scale: monster.grown * (1 + 0.35 * monster.swell * monster.swell) * (1 - 0.5 * monster.flight)
        rotation: attack.active ? 7 * Math.sin(attack.progress * monster.turn)
                : death.active ? 12 * Math.sin(2.5 * monster.swell * monster.turn)
                : 5 * monster.shudder + 35 * monster.flight

        transform: Scale {
            readonly property real squash: attack.active ? 0.09 - 0.15 * monster.hop
                                         : hit.active ? 0.1 + 0.04 * monster.shudder
                                         : despawn.progress < 0.3 ? 0.7 * despawn.progress : -0.12

            origin.x: monster.width / 2
            origin.y: monster.height
            xScale: 1 + squash
            yScale: 1 - squash
        }
    }

    StateAnimator {
        id: animator

        AnimatorState { id: attack; name: "Attack"; trigger: name; length: 1.3; loop: true }
        AnimatorState { id: hit; name: "Hit"; trigger: name; length: 0.2; loop: true }
        AnimatorState { id: despawn; name: "Despawn"; trigger: name; length: 0.8 }
        AnimatorState {
            id: death
            name: "Death"
            trigger: name
            length: 1

            AnimatorEvent { id: burst; time: 0.55; onFired: monster.spawnDeathFX() }
        }
    }
    // Apart from the others, so that a monster made during a pause still appears.
    StateAnimator {
        initial: "Entrance"

        AnimatorState { id: entrance; name: "Entrance"; length: 0.35 }
    }
}
