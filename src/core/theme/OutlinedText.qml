import QtQuick
import Zorbel.Core

// A headline or number that stays readable over any picture. Give it a textId, or a plain text.
Item {
    id: root

    property alias textId: caption.textId
    property alias replacements: caption.replacements
    property string text: caption.text
    property int size: Theme.titleText
    property color color: Theme.white
    property color outline: Theme.deepSea
    property int horizontalAlignment: Text.AlignHCenter
    readonly property alias contentWidth: front.contentWidth

    implicitWidth: front.implicitWidth
    implicitHeight: size * 1.4

    LocalizedText { id: caption }

    // Qt's own outline is one pixel wide, so the text is stamped in a ring instead.
    Repeater {
        model: 10

        GameText {
            required property int index
            readonly property real reach: front.fontInfo.pixelSize * 0.09

            x: reach * Math.cos(index * Math.PI / 5)
            y: reach * (Math.sin(index * Math.PI / 5) * 1.25 + 0.3)
            width: front.width
            height: front.height
            text: root.text
            font.pixelSize: root.size
            horizontalAlignment: root.horizontalAlignment
            color: root.outline
            Accessible.ignored: true
        }
    }

    GameText {
        id: front

        width: root.width
        height: root.height
        text: root.text
        font.pixelSize: root.size
        horizontalAlignment: root.horizontalAlignment
        color: root.color
    }
}
