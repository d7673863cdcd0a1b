import QtQuick
import Zorbel.Ui

// The stars of the child who is playing.
StarHUDPresenter {
    readonly property alias picture: pill.picture

    objectName: "StarHUD"
    implicitWidth: pill.implicitWidth
    implicitHeight: pill.implicitHeight
    starText: pill

    CounterPill { id: pill; anchors.fill: parent; icon: "star" }
}
