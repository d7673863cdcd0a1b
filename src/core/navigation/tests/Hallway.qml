import QtQuick
import Zorbel.Core

Node {
    anchors.fill: parent

    NavigationRoot { objectName: "Screens"; anchors.fill: parent }
}
