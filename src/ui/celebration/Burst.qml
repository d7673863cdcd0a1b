import QtQuick
import Zorbel.Ui

// A ring of sparks that flies out from this item's position at each fire().
Item {
    id: burst

    property real reach: 260
    property url source: "qrc:/ui/celebration/art/spark.svg"
    property real progress

    function fire() { flight.restart() }

    visible: flight.running
    opacity: Math.min(1, 4 * (1 - progress))

    NumberAnimation { id: flight; target: burst; property: "progress"; from: 0; to: 1; duration: 800; easing.type: Easing.OutCubic }

    Rectangle {
        anchors.centerIn: parent
        width: 1.5 * burst.reach
        height: width
        radius: width / 2
        scale: burst.progress
        opacity: 1 - burst.progress
        color: "transparent"
        border { width: burst.reach / 10; color: Theme.white }
    }

    Repeater {
        model: 12

        Art {
            required property int index
            readonly property real distance: burst.reach * burst.progress * (index % 2 ? 0.7 : 1)

            source: burst.source
            width: burst.reach * (index % 2 ? 0.18 : 0.28)
            x: distance * Math.cos(index * Math.PI / 6) - width / 2
            y: distance * Math.sin(index * Math.PI / 6) - height / 2
            rotation: 180 * burst.progress
        }
    }
}
