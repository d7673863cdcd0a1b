import QtQuick
import Zorbel.Core

ZorbelStartup {
    anchors.fill: parent

    DrawingRehearsal {}
    LagoonBackdrop { anchors.fill: parent }
    AssetDownloadScreen { visible: warning.acknowledged }
    ARWarningScreen { id: warning; visible: !acknowledged }
}
