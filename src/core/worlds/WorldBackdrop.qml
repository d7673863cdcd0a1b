import QtQuick
import Zorbel.Core

// A world's scenery in three slowly moving depths. It fills its area and crops the rest evenly; give it
// `height: fullHeight` to scroll over all of it. Children lie between the ground and the foreground, and those of
// `overlay` in front of everything, both in the pictures' own 1080 x 2520 pixels.
Item {
    id: backdrop

    // The data of a world.json, such as BrushingSceneAssets::background.
    property var look: ({})
    property bool showTrail: false
    // Stands still and is drawn as one opaque picture, which leaves a busy screen most of its time.
    property bool still: false
    readonly property real fullHeight: width * canvas.height / canvas.width
    default property alias ground: ground.data
    property alias overlay: overlay.data

    clip: true
    layer.enabled: still
    layer.textureSize: Qt.size(Math.ceil(width * stage.pixelScale), Math.ceil(height * stage.pixelScale))
    layer.effect: ShaderEffect { blending: false }

    component Layer: Art {
        property string file

        width: 1080
        height: 2520
        source: file && backdrop.look.folder ? backdrop.look.folder + file : ""
        fillMode: Art.Stretch
    }

    Item {
        id: canvas

        property real drift: -1

        anchors.centerIn: parent
        width: 1080
        height: 2520
        scale: Math.max(backdrop.width / width, backdrop.height / height)

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: backdrop.look.sky?.[0] ?? "transparent" }
                GradientStop { position: 1100 / 2520; color: backdrop.look.sky?.[1] ?? "transparent" }
            }
        }
        // The moving layers are a little wider than the canvas, so that their edges never show.
        Layer { file: "far.svg"; x: -30 + 30 * canvas.drift; width: 1140 }
        Layer { file: "middle.svg" }
        Layer { file: backdrop.showTrail ? "trail.svg" : "" }
        Item { id: ground; anchors.fill: parent }
        Layer { file: "near.svg"; x: -10 - 10 * canvas.drift; width: 1100 }
        Item { id: overlay; anchors.fill: parent }

        SequentialAnimation on drift {
            running: backdrop.visible && !backdrop.still
            loops: Animation.Infinite

            NumberAnimation { to: 1; duration: 7000; easing.type: Easing.InOutSine }
            NumberAnimation { to: -1; duration: 7000; easing.type: Easing.InOutSine }
        }
    }
}
