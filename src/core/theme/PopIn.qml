import QtQuick
import Zorbel.Core

// Lets an item enter with an overshoot:  PopIn on scale { delay: 200 }
SequentialAnimation {
    id: pop

    property int delay: 0

    PropertyAction { value: 0 }
    PauseAnimation { duration: pop.delay }
    NumberAnimation { from: 0; to: 1; duration: 420; easing.type: Easing.OutBack }
}
