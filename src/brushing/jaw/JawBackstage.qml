import QtQuick
import QtQuick3D
import Zorbel.Brushing

// The jaw's ways of drawing, as JawRehearsal.qml draws them, drawn once off the stage from the game's start so that the
// rehearsal finds them in the driver's cache: a bare 3D view, one with the jaw's smoothing, and the jaw's sketch in
// views whose sides are and are not powers of two, as the brushing's may be, with its surface alone and with its
// outline, as the rehearsal's steps show them: the driver makes other code for the surface's points drawn alone.
Item {
    width: 200
    height: 40

    JawSketch { id: sketch }

    View3D { width: 4; height: 4; environment: SceneEnvironment { backgroundMode: SceneEnvironment.Transparent } }
    View3D { x: 8; width: 4; height: 4; environment: JawSmoothing {} }
    Repeater {
        model: [[32, 1], [33, 1], [32, 2], [33, 2]]

        View3D {
            required property var modelData
            required property int index

            x: 16 + 40 * index
            width: modelData[0]
            height: modelData[0]
            camera: camera
            environment: JawSmoothing {}

            CustomCamera { id: camera; position: sketch.cameraPosition; projection: sketch.cameraProjection }
            JawArch { shape: sketch.upper; layers: modelData[1] }
            JawArch { shape: sketch.lower; layers: modelData[1] }
        }
    }
}
