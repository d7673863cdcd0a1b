import QtQuick
import Zorbel.Ui

// The diamonds of the child who is playing.
DiamondHUDPresenter {
    readonly property alias picture: pill.picture

    objectName: "DiamondHUD"
    implicitWidth: pill.implicitWidth
    implicitHeight: pill.implicitHeight
    diamondText: pill

    CounterPill { id: pill; anchors.fill: parent; icon: "diamond" }
}
