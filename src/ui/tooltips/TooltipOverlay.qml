import QtQuick
import Zorbel.Ui

// Dims the scene but for the spot that a tooltip points at. It comes last in the scene's blueprint.
TooltipOverlayPresenter {
    id: overlay

    objectName: "TooltipOverlay"
    anchors.fill: parent

    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }

    // The veil is the border of a rounded hole.
    Rectangle {
        readonly property real reach: 4000
        readonly property real around: reach + (overlay.spot.width > 0 ? 16 : 0)

        x: overlay.spot.x - around
        y: overlay.spot.y - around
        width: overlay.spot.width + 2 * around
        height: overlay.spot.height + 2 * around
        radius: reach + Theme.radius
        color: "transparent"
        border { width: reach; color: Theme.veil }
        opacity: overlay.dimming
    }
}
