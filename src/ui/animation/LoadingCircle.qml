import QtQuick
import QtQuick.Shapes
import Zorbel.Ui

// A ring that fills, empties from the other side and so on, while it turns.
Shape {
    id: ring

    property color color: Theme.lagoon
    // Fills a second, and degrees a second.
    property real fillSpeed: 1
    property real rotationSpeed: 180
    // Up to 1 it fills, from there to 2 it empties.
    property real phase
    readonly property real fillAmount: 1 - Math.abs(1 - phase)

    implicitWidth: 120
    implicitHeight: 120

    NumberAnimation on phase { from: 0; to: 2; duration: 2000 / ring.fillSpeed; loops: Animation.Infinite; running: ring.visible }
    NumberAnimation on rotation { from: 0; to: 360; duration: 360000 / ring.rotationSpeed; loops: Animation.Infinite; running: ring.visible }

    ShapePath {
        fillColor: "transparent"
        strokeColor: ring.color
        strokeWidth: ring.width * 0.14
        capStyle: ShapePath.RoundCap

        PathAngleArc {
            centerX: ring.width / 2
            centerY: ring.height / 2
            radiusX: ring.width * 0.43
            radiusY: radiusX
            sweepAngle: (ring.phase <= 1 ? 360 : -360) * ring.fillAmount
        }
    }
}
