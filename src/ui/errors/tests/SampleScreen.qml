import QtQuick
import Zorbel.Ui

Node {
    anchors.fill: parent

    LagoonBackdrop { anchors.fill: parent }
}
