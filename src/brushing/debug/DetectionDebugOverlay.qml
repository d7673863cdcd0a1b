import QtQuick
import Zorbel.Brushing

// What the detectors see and what the sequence asks for. Nothing in it exists unless the debug switch is on.
BrushingDebugDisplayer {
    id: displayer

    Loader {
        active: displayer.shown
        sourceComponent: MirrorArea {
            FaceDetectionDebugViewer {
                id: detection

                anchors.fill: parent
                faceMarker: marker

                Rectangle { id: marker; width: 200; height: 240; color: "transparent"; border { width: 3; color: Theme.mint } }
                DebugLabel { x: 80; y: 940; text: detection.brushDetectionLabel; color: detection.match ? "#00FF00" : "#FF0000" }
            }

            GameplaySequenceDebugViewer { id: sequence }
            DebugLabel { x: 80; y: 890; text: sequence.debugText }
        }
    }
}
