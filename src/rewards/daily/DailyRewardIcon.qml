import QtQuick
import Zorbel.Rewards

// One day of the strip.
Rectangle {
    id: icon

    required property int index
    required property var modelData
    readonly property bool current: modelData.state === "Current"
    readonly property bool passed: modelData.state === "Passed"
    property real pulse

    objectName: modelData.state + "Day"
    width: 206
    height: 232
    radius: 40
    color: current ? Theme.sun : passed ? "#BDF3DE" : Theme.mist
    border { width: Theme.outline - 2; color: Theme.edge(passed ? Theme.mint : color) }
    rotation: current ? 3 * pulse : 0

    PopIn on scale { delay: 300 + 70 * icon.index }
    Sway on pulse { from: -1; to: 1; period: 900; running: icon.current }

    LocalizedTextItem { x: 12; y: 14; width: parent.width - 24; height: 46; font.pixelSize: 36; textId: "daily/day"; replacements: [icon.modelData.day] }
    Art { anchors.centerIn: parent; width: 100; source: Theme.icon(icon.passed ? "check" : "diamond"); scale: icon.current ? 1.15 + 0.1 * icon.pulse : 1 }
    GameText { y: 166; width: parent.width; font.pixelSize: Theme.bodyText; text: "+" + icon.modelData.value }
}
