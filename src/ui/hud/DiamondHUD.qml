import QtQuick
import Zorbel.Ui

// The diamonds of the child who is playing.
DiamondHUDPresenter {
    id: hud

    readonly property alias picture: pill.picture

    objectName: "DiamondHUD"
    implicitWidth: pill.implicitWidth
    implicitHeight: pill.implicitHeight

    CounterPill { id: pill; anchors.fill: parent; icon: "diamond"; count: hud.count }
}
