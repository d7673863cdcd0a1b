import QtQuick
import Zorbel.Ui

Node {
    anchors.fill: parent

    LagoonBackdrop { anchors.fill: parent }
    StreakHUD { x: 60; y: 60; streakPopup: "ui/errors/ErrorPopup.qml" }
}
