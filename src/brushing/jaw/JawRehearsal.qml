import QtQuick
import QtQuick3D
import Zorbel.Brushing

// The jaw, drawn once unseen while a screen before the brushing is still, so that the frame in which the brushing's jaw
// first shows compiles nothing. Each step is a frame of its own, for the driver makes its code for each the first time
// it meets it: a bare 3D view, one with the jaw's smoothing, the jaw's empty view, its surface, its outline. The jaw is a
// sketch of a few of its triangles, which costs the driver as much to compile and little to draw. Give it the side of the
// brushing's jaw. It shows one pixel, beside the 3D views, where nothing is drawn.
WarmUp {
    required property real side

    // The brushing's view in pixels, as the jaw reckons it. The rehearsal draws a small one, as cheap to draw as it is
    // to compile, whose sides are powers of two if that one's are: the driver compiles such a picture apart.
    readonly property real density: stage.pixelScale / Screen.devicePixelRatio
    readonly property int pixels: Math.max(1, Math.round(side * density))
    readonly property int small: (pixels & (pixels - 1)) === 0 ? 32 : 33

    covered: false
    width: 1
    height: 1

    View3D { x: 2; width: 4; height: 4; environment: SceneEnvironment { backgroundMode: SceneEnvironment.Transparent } }
    View3D { x: 8; width: 4; height: 4; environment: JawSmoothing {} }
    // Wider than its square by two pixels: the view is in the middle, clear of the corner that shows.
    Jaw {
        width: height + 2
        height: Math.min(parent.side, parent.small / parent.density)
        opening: -0.7
        sketch: true
        layers: (surface.visible ? 1 : 0) + (outline.visible ? 1 : 0)
    }
    // Each shows a frame after the one before it, and adds a layer.
    Item { id: surface }
    Item { id: outline }
}
