import QtQuick
import Zorbel.Engine

StateAnimator {
    AnimatorState { name: "Wave"; length: 2 }
}
