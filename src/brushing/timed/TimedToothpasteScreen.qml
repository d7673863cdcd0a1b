import QtQuick
import Zorbel.Brushing

TimedLesson {
    titleTextId: "brushing/toothpaste"
    hintTextId: "brushing/peaSized"
    leadsToBrushing: true

    AnimSoundEmitter { id: sounds }

    StateAnimator {
        initial: "Squeeze"

        AnimatorState { id: squeeze; name: "Squeeze"; length: 3; onEntered: sounds.playAnimSound("toothpaste") }
    }

    ToothpasteDemo { progress: squeeze.progress }
}
