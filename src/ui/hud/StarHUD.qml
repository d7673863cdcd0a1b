import QtQuick
import Zorbel.Ui

// The stars of the child who is playing.
StarHUDPresenter {
    id: hud

    readonly property alias picture: pill.picture

    objectName: "StarHUD"
    implicitWidth: pill.implicitWidth
    implicitHeight: pill.implicitHeight

    CounterPill { id: pill; anchors.fill: parent; icon: "star"; count: hud.count }
}
