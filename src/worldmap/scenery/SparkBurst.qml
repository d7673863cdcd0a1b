import QtQuick
import Zorbel.WorldMap

// A ring of sparks that flies apart from this point.
Item {
    id: burst

    property real reach: 200
    property int count: 8
    property url source: Qt.resolvedUrl("art/spark.svg")
    property real size: 64
    property alias duration: flight.duration
    property real progress

    function play() { flight.restart() }

    NumberAnimation { id: flight; target: burst; property: "progress"; from: 0; to: 1; duration: 700; easing.type: Easing.OutCubic }

    Repeater {
        model: flight.running ? burst.count : 0

        Art {
            required property int index
            readonly property real angle: index * 2 * Math.PI / burst.count
            readonly property real distance: burst.reach * burst.progress * (index % 2 ? 0.7 : 1)

            source: burst.source
            width: burst.size
            height: width
            x: distance * Math.sin(angle) - width / 2
            y: distance * Math.cos(angle) - height / 2
            rotation: 140 * burst.progress
            scale: Math.min(1, 4 * (1 - burst.progress))
        }
    }
}
