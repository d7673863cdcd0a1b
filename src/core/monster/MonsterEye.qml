import QtQuick

// One eye of a MonsterFigure: it looks about, closes its lid by `closed` (0 to 1), and is crossed when knocked out.
Item {
    id: eye

    property color lidColor
    property real closed: 0
    property point gaze
    property bool knockedOut: false
    readonly property color ink: "#123A63"

    height: width

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "white"
    }
    Rectangle {
        visible: !eye.knockedOut
        width: eye.width * 0.5
        height: width
        radius: width / 2
        x: (eye.width - width) / 2 + eye.gaze.x * eye.width * 0.16
        y: (eye.width - width) / 2 + eye.gaze.y * eye.width * 0.16
        color: eye.ink

        Rectangle {
            x: parent.width * 0.52
            y: parent.width * 0.14
            width: parent.width * 0.32
            height: width
            radius: width / 2
            color: "white"
        }
    }
    Repeater {
        model: eye.knockedOut ? [45, -45] : []

        Rectangle {
            anchors.centerIn: parent
            width: eye.width * 0.62
            height: eye.width * 0.14
            radius: height / 2
            rotation: modelData
            color: eye.ink
        }
    }
    Item {
        visible: eye.closed > 0 && !eye.knockedOut
        width: eye.width
        height: eye.width * eye.closed
        clip: true

        Rectangle {
            width: eye.width
            height: width
            radius: width / 2
            color: eye.lidColor
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -1
        radius: width / 2
        color: "transparent"
        border.color: Qt.darker(eye.lidColor, 1.9)
        border.width: Math.min(8, eye.width * 0.11)
    }
}
