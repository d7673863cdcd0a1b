import QtQuick
import Zorbel.Ui

// One tab of a bar: a picture above a word, raised on a pill while its screen shows. Its scene calls BindTabs.
TabPresenter {
    id: tab

    // One of the theme's icons.
    property string icon
    property alias textId: label.textId

    implicitWidth: 330
    implicitHeight: 200

    Rectangle {
        anchors { fill: parent; margins: 12 }
        radius: Theme.radius
        color: Theme.mist
        opacity: tab.selected ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.normal } }
    }

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 26
        width: 96
        height: 96
        source: Theme.icon(tab.icon)
        opacity: tab.selected ? 1 : 0.65
        scale: touch.down ? 0.75 : tab.selected ? 1 : 0.88

        Behavior on scale { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack } }
    }

    LocalizedTextItem {
        id: label
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
        height: 50
        font.pixelSize: Theme.smallText
        color: tab.selected ? Theme.deepSea : Theme.slate
    }

    Tappable { id: touch; anchors.fill: parent; text: label.text; enabled: !tab.selected; onClicked: tab.clicked() }
}
