import QtQuick
import Zorbel.Ui
import Zorbel.Tests

GuidedScene {
    id: scene

    property int presses

    anchors.fill: parent

    LagoonBackdrop { anchors.fill: parent }

    CounterPill {
        x: 700
        y: 200

        MouseArea { objectName: "Button"; anchors.fill: parent; onClicked: ++scene.presses }
        Tooltip { anchors.fill: parent; delay: 2; textId: "startup/cellular" }
    }

    ColorCharacter {
        x: 100
        y: 1500
        width: 300

        Tooltip { objectName: "Second"; anchors.fill: parent; index: 1; initializeOnAwake: false; textId: "startup/cellular" }
    }

    TooltipOverlay {}
}
