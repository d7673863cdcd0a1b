import QtQuick
import Zorbel.Brushing

// The jaw, drawn once unseen while a screen before the brushing is still, so that the frame in which the brushing's jaw
// first shows compiles nothing: its empty view, then its surface, then its outline, a frame apart, in one view. Give it
// the side of that jaw. It shows one pixel, beside the 3D view, where nothing is drawn.
WarmUp {
    required property real side

    covered: false
    width: 1
    height: 1

    // Wider than its square by two pixels: the view is in the middle, clear of the corner that shows.
    Jaw { width: side + 2; height: side; opening: -0.7; layers: (surface.visible ? 1 : 0) + (outline.visible ? 1 : 0) }
    // Each shows a frame after the one before it, and adds a layer.
    Item { id: surface }
    Item { id: outline }
}
