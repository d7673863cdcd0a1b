import QtQuick
import Zorbel.Brushing

// The machine's lever: tap it, or pull it down. It turns about a point 90 above its bottom edge.
Tappable {
    id: lever

    // From 0, upright, to 1, all the way down.
    property real lowered
    property real swing: down ? 0.35 : 0

    readonly property real knobY: 90 + 600 * Math.max(lowered, swing)
    readonly property real hubY: height - 90

    signal pulled()

    implicitWidth: 170
    implicitHeight: 560
    text: caption.text
    sound: ""
    onClicked: pulled()
    // The finger has slid off, as it does in a pull.
    onCanceled: pulled()

    Behavior on swing { NumberAnimation { duration: Theme.quick } }

    LocalizedText { id: caption; textId: "randomizer/pull" }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.min(lever.knobY, lever.hubY)
        width: 40
        height: Math.abs(lever.hubY - lever.knobY)
        color: Theme.mist
        border { width: Theme.outline; color: Theme.slate }
    }

    Candy { x: -40; y: lever.hubY - 65; width: 175; height: 140; radius: 50 }

    Candy {
        x: 5
        y: lever.knobY - 85
        width: 160
        height: 170
        color: Theme.coral

        Sway on scale { from: 1; to: 1.12; period: 800; running: lever.enabled }
    }
}
