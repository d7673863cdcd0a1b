import QtQuick
import QtQuick.Templates as T
import Zorbel.Ui

// A list with one row chosen. It scrolls when it has more rows than maximumHeight holds.
ListSelectorBase {
    id: list

    property real maximumHeight: 890

    width: parent.width
    implicitHeight: Math.min(rows.height, maximumHeight)

    Flickable {
        id: view

        readonly property real rowHeight: rows.height / Math.max(1, list.labels.length)

        // Brings the chosen row into view with as little movement as will do.
        function follow() { contentY = Math.max(Math.min(contentY, list.currentIndex * rowHeight), (list.currentIndex + 1) * rowHeight - height, 0) }

        anchors.fill: parent
        contentHeight: rows.height
        interactive: contentHeight > height
        clip: true
        onContentHeightChanged: Qt.callLater(follow)

        Keys.onUpPressed: { list.SelectItemAt(list.currentIndex - 1); follow() }
        Keys.onDownPressed: { list.SelectItemAt(list.currentIndex + 1); follow() }

        T.ScrollIndicator.vertical: T.ScrollIndicator {
            implicitWidth: 12
            visible: size < 1
            contentItem: Rectangle { radius: width / 2; color: Theme.pebble }
        }

        Column {
            id: rows
            Repeater { model: list.labels; ListSelectorItem { selector: list } }
        }
    }
}
