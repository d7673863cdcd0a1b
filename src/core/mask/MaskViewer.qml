import QtQuick
import Zorbel.Core

// Lay it exactly over the camera picture. Its container needs an IMaskSelector and an IFaceDetector.
MaskViewerPresenter {
    maskContainer: container
    clip: true

    Item {
        id: container

        // Takes back the fixed offset of MaskPositionComputer: our masks are drawn around the eyes themselves.
        x: -22
        y: 20
        width: parent.width
        height: parent.height
    }
}
