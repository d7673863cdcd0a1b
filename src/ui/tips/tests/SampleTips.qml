import QtQuick
import Zorbel.Ui

Node {
    id: root

    property var tips: []
    property string opened

    anchors.fill: parent

    ParentPage {
        titleTextId: "tips/howToPlay"

        TipGrid { tips: root.tips; visible: !root.opened }
        TipDetail { tipName: root.opened; visible: root.opened }
        onBack: root.opened = ""
    }
}
