import QtQuick
import QtQuick.Shapes
import Zorbel.Onboarding

// A pointer with its tip at this point, and in its head a ring that fills.
Item {
    id: gauge

    property real fillAmount

    Art {
        objectName: "ZoneGauge"
        x: -100
        width: 200
        source: "art/pointer.svg"

        Sway on y { from: -262; to: -282; period: 1000 }

        Shape {
            visible: gauge.fillAmount > 0

            ShapePath {
                fillColor: "transparent"
                strokeColor: Theme.mint
                strokeWidth: 30
                capStyle: ShapePath.RoundCap

                PathAngleArc { centerX: 100; centerY: 100; radiusX: 62; radiusY: 62; startAngle: -90; sweepAngle: 360 * gauge.fillAmount }
            }
        }

        Art { x: 66; y: 66; width: 68; source: Theme.icon("star") }
    }
}
