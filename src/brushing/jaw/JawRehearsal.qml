import QtQuick
import Zorbel.Brushing

// The jaw, drawn once unseen while a screen before the brushing is still, so that the frame in which the brushing's jaw
// first shows compiles nothing: its empty view, then its surface, then its outline, a frame apart. Give it the side of
// that jaw. It shows one pixel, beside the 3D views, where nothing is drawn.
WarmUp {
    id: rehearsal

    required property real side

    covered: false
    width: 1
    height: 1

    // Wider than their square by two pixels: the view is in the middle, clear of the corner that shows.
    Jaw { width: rehearsal.side + 2; height: rehearsal.side; opening: -0.7; layers: 0 }
    Jaw { width: rehearsal.side + 2; height: rehearsal.side; opening: -0.7; layers: 1 }
    Jaw { width: rehearsal.side + 2; height: rehearsal.side; opening: -0.7 }
}
