import QtQuick
import Zorbel.Core

// A button with a caption and a picture:  GameButton { objectName: "Play"; textId: "common/next"; picture: "play" }
Tappable {
    id: button

    property alias textId: caption.textId
    property alias replacements: caption.replacements
    // The name of a theme icon; for any other drawing set pictureSource.
    property string picture
    property url pictureSource: Theme.icon(picture)
    property color color: Theme.sun
    // Shows a loader in place of the caption.
    property bool busy: false

    readonly property color fill: enabled || !greyWhenDisabled || busy ? color : Theme.pebble
    // Off by default, because a screen that is being left disables all its buttons.
    property bool greyWhenDisabled: false

    implicitWidth: 720
    implicitHeight: Theme.buttonHeight
    text: caption.text

    Candy { anchors.fill: parent; color: button.fill }

    Item {
        id: face

        readonly property real pictureRoom: symbol.visible ? symbol.width + 20 : 0

        anchors { fill: parent; leftMargin: 44; rightMargin: 44; topMargin: 12; bottomMargin: 26 }
        visible: !button.busy

        Art {
            id: symbol

            visible: button.pictureSource != ""
            source: button.pictureSource
            height: face.height * 0.68
            width: height
            x: (face.width - shown.contentWidth - (button.text ? face.pictureRoom : width)) / 2
            anchors.verticalCenter: parent.verticalCenter
        }

        GameText {
            id: shown

            anchors { fill: parent; leftMargin: face.pictureRoom }
            text: button.text
            font.pixelSize: Theme.buttonText
            color: Theme.ink(button.fill)
        }
    }

    Loader {
        anchors { centerIn: parent; verticalCenterOffset: -12 }
        active: button.busy
        sourceComponent: Spinner { width: 180; height: 90 }
    }

    LocalizedText { id: caption }
}
