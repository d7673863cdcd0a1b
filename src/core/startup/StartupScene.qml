import QtQuick
import Zorbel.Core

Node {
    anchors.fill: parent
}
