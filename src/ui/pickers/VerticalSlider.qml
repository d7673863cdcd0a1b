import QtQuick
import Zorbel.Ui

// A wheel that snaps to one option. It turns by dragging, tapping, the mouse wheel and the arrow keys.
// An option is named after the wheel and its key: "month_2".
ListView {
    id: slider

    // {name, keys, texts}
    required property var column
    required property int selected
    readonly property real rowHeight: 130
    property bool ready: false

    signal chosen(index: int)

    objectName: column.name
    model: column.texts
    clip: true
    activeFocusOnTab: true
    boundsBehavior: Flickable.StopAtBounds
    highlightRangeMode: ListView.StrictlyEnforceRange
    preferredHighlightBegin: (height - rowHeight) / 2
    preferredHighlightEnd: (height + rowHeight) / 2
    highlightMoveDuration: ready ? Theme.quick : 0
    highlightMoveVelocity: -1
    maximumFlickVelocity: 5000
    // The rows are few: having them all spares making them while the wheel spins.
    displayMarginBeginning: count * rowHeight
    displayMarginEnd: count * rowHeight
    Accessible.name: column.texts[selected] ?? ""

    Component.onCompleted: { currentIndex = selected; positionViewAtIndex(selected, ListView.Center); ready = true }
    onCurrentIndexChanged: if (ready) chosen(currentIndex)
    onSelectedChanged: if (ready) currentIndex = selected

    delegate: MouseArea {
        id: option

        required property int index
        required property string modelData
        readonly property real away: Math.min(3, Math.abs(y - slider.contentY - slider.preferredHighlightBegin) / slider.rowHeight)

        objectName: slider.column.name + "_" + slider.column.keys[index]
        width: slider.width
        height: slider.rowHeight
        Accessible.name: modelData
        onClicked: slider.currentIndex = index
        onWheel: event => event.angleDelta.y > 0 ? slider.decrementCurrentIndex() : event.angleDelta.y < 0 && slider.incrementCurrentIndex()

        GameText {
            anchors { fill: parent; margins: 8 }
            text: option.modelData
            maximumLineCount: 1
            font { pixelSize: Theme.buttonText; underline: slider.activeFocus && option.index === slider.currentIndex }
            scale: 1 - 0.13 * option.away
            opacity: 1 - 0.32 * option.away
        }
    }
}
