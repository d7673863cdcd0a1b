import QtQuick
import Zorbel.Core

// The first picture. It fades when it is disabled.
Node {
    objectName: "SplashScreen"
    anchors.fill: parent
    z: 50
    opacity: enabled ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: Theme.normal } }

    MouseArea { anchors.fill: parent }
    LagoonBackdrop { anchors.fill: parent }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -80
        spacing: 50

        Mascot { anchors.horizontalCenter: parent.horizontalCenter; width: 700 }
        Art { anchors.horizontalCenter: parent.horizontalCenter; width: 800; source: "qrc:/core/theme/art/wordmark.svg" }
    }

    Spinner {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 220 }
    }
}
