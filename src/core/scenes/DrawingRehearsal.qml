import QtQuick
import Zorbel.Core

// The ways of drawing that scenes show in their first frames, drawn once unseen while a notice is up, so that a first
// start compiles them before a scene change rather than in one: the still backdrop of the brushing, pictures opaque and
// faded, rounded frames and a rotated clip. Put it first in the scene, beneath everything else.
WarmUp {
    width: 400
    height: 400

    WorldBackdrop { width: 97; height: 211; still: true }
    Art { x: 100; width: 75; source: "art/cloud.svg" }
    Art { x: 100; y: 100; width: 61; source: "art/cloud.svg"; opacity: 0.5 }
    Rectangle {
        x: 200
        width: 90
        height: 90
        radius: 30
        color: "transparent"
        border { width: 12; color: Theme.sun }
        antialiasing: true
    }
    // A rotated clip, then a faded picture inside one: each is a way of drawing of its own.
    Item {
        x: 200
        y: 150
        width: 80
        height: 80
        rotation: 12
        clip: true

        Rectangle { width: 120; height: 120; color: Theme.sun }
    }
    Item {
        x: 300
        y: 150
        width: 80
        height: 80
        rotation: 12
        clip: true

        Art { width: 70; source: "art/cloud.svg"; opacity: 0.5 }
    }
}
