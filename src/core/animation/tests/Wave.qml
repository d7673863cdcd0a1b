import QtQuick
import Zorbel.Engine

Animator {
    AnimatorState { name: "Wave"; length: 2 }
}
