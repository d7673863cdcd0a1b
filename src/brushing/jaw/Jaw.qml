import QtQuick
import QtQuick3D
import Zorbel.Brushing

// The 3D jaw, in the largest square that fits. It is drawn again only when its pose or paint changes, so keep any
// idle motion in 2D: move or scale this item.
JawPresenter {
    id: jaw

    // For `scale`, where there is room: open and turned aside, the jaw is narrow and its inner molars are far away.
    readonly property real closeUp: 1 + Math.min(0.2, Math.max(0, opening * Math.abs(orientation)))
    // How many of its layers it draws: none, the surface, or the surface and the outline. A rehearsal draws each apart,
    // and a sketch of each half will do for it.
    property int layers: 2
    property bool sketch: false

    objectName: "jaw"
    implicitWidth: 760
    implicitHeight: 760
    upper: upperShape
    lower: lowerShape

    View3D {
        // As many pixels as the screen shows, not as many as the design has.
        readonly property real density: stage.pixelScale / Screen.devicePixelRatio
        readonly property real side: Math.min(jaw.width, jaw.height)

        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        width: Math.max(1, Math.round(side * density))
        height: width
        scale: side / width
        visible: jaw.dressed
        camera: camera
        environment: JawSmoothing {}

        CustomCamera { id: camera; position: jaw.cameraPosition; projection: jaw.cameraProjection }
        JawArch { layers: jaw.layers; shape: ArchGeometry { id: upperShape; sketch: jaw.sketch } }
        JawArch { layers: jaw.layers; shape: ArchGeometry { id: lowerShape; sketch: jaw.sketch } }
    }
}
