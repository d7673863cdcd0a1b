import QtQuick
import QtQuick3D
import Zorbel.Brushing

// The jaw's ways of drawing, as JawRehearsal.qml draws them, drawn once off the stage from the game's start so that the
// rehearsal finds them in the driver's cache: a bare 3D view, one with the jaw's smoothing, and the jaw's sketch in
// views whose sides are and are not powers of two, as the brushing's may be.
Item {
    width: 120
    height: 40

    JawSketch { id: sketch }

    View3D { width: 4; height: 4; environment: SceneEnvironment { backgroundMode: SceneEnvironment.Transparent } }
    View3D { x: 8; width: 4; height: 4; environment: JawSmoothing {} }
    Repeater {
        model: [32, 33]

        View3D {
            required property int modelData
            required property int index

            x: 16 + 40 * index
            width: modelData
            height: modelData
            camera: camera
            environment: JawSmoothing {}

            CustomCamera { id: camera; position: sketch.cameraPosition; projection: sketch.cameraProjection }
            JawArch { shape: sketch.upper }
            JawArch { shape: sketch.lower }
        }
    }
}
