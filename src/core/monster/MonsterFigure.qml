import QtQuick
import Zorbel.Core

// A world's monster with its living eyes, at any size. It has no rules: MonsterRig is the one that fights.
Item {
    id: figure

    // An entry of `monsters` in a world.json.
    property var look: ({})
    property bool paused: false
    property bool squinting: false
    property bool knockedOut: false

    property real blink: 0
    property real glance: 0

    implicitWidth: 512
    implicitHeight: 512

    Art {
        anchors.fill: parent
        source: figure.look.image ?? ""
    }
    Item {
        anchors.centerIn: parent
        width: 512
        height: 512
        scale: Math.min(figure.width, figure.height) / 512

        Repeater {
            model: figure.look.eyes ?? []

            MonsterEye {
                x: modelData.x - modelData.radius
                y: modelData.y - modelData.radius
                width: 2 * modelData.radius
                lidColor: figure.look.lidColor
                closed: Math.max(figure.blink, figure.squinting ? 0.55 : 0)
                gaze: figure.squinting ? Qt.point(0, 1) : Qt.point(figure.glance, 0.2)
                knockedOut: figure.knockedOut
            }
        }
    }

    SequentialAnimation {
        running: true
        paused: running && figure.paused
        loops: Animation.Infinite

        PauseAnimation { duration: 900 }
        NumberAnimation { target: figure; property: "glance"; to: 1; duration: 160 }
        PauseAnimation { duration: 700 }
        NumberAnimation { target: figure; property: "glance"; to: -1; duration: 220 }
        PauseAnimation { duration: 800 }
        NumberAnimation { target: figure; property: "blink"; to: 1; duration: 80 }
        NumberAnimation { target: figure; property: "glance"; to: 0; duration: 40 }
        NumberAnimation { target: figure; property: "blink"; to: 0; duration: 120 }
    }
}
