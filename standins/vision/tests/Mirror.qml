import QtQuick
import Zorbel.Foundation

CameraFeedback {
    anchors.fill: parent
}
