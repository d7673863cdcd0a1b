import QtQuick
import Zorbel.Foundation

// A GameText that shows a translation:  LocalizedTextItem { textId: "streak/days"; replacements: [days] }
LocalizedTextItemBase {
    id: root

    property alias color: shown.color
    property alias font: shown.font
    property alias style: shown.style
    property alias styleColor: shown.styleColor
    property alias horizontalAlignment: shown.horizontalAlignment
    property alias verticalAlignment: shown.verticalAlignment
    property alias wrapMode: shown.wrapMode
    property alias maximumLineCount: shown.maximumLineCount
    property alias fontSizeMode: shown.fontSizeMode
    property alias minimumPixelSize: shown.minimumPixelSize
    property real lineHeight: 1
    readonly property alias contentWidth: shown.contentWidth
    readonly property alias contentHeight: shown.contentHeight

    label: shown
    baselineOffset: shown.baselineOffset

    GameText {
        id: shown
        text: root.text
        font.family: root.typographyFont || "Comfortaa"
        font.pixelSize: root.typographySize || 48
        lineHeight: root.needsCustomLayout && !root.ignoreChineseCustomLayout ? root.customLineSpace : root.lineHeight
    }
}
