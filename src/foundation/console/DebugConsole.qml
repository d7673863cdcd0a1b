import QtQuick
import Zorbel.Foundation

DebugCanvasView {
    id: root

    anchors.fill: parent
    z: 1000
    visible: active
    filters: ["Error", "Analytics", "Account", "Backend", "Network", "Notification", "Review", "Gameplay Sequence", "level info"]

    Rectangle {
        visible: root.expanded
        width: parent.width
        height: 900
        color: "#E6081A2E"

        Row {
            x: 280
            y: 70
            spacing: 20

            DebugButton {
                objectName: "consolePause"
                text: root.paused ? "Resume" : "Pause"
                lit: root.paused
                onClicked: root.paused = !root.paused
            }
            DebugButton {
                objectName: "consoleClear"
                text: "Clear"
                onClicked: root.clearClicked()
            }
            DebugButton {
                objectName: "consoleFilters"
                text: "Filters"
                lit: root.filtersOpen
                onClicked: root.filtersOpen = !root.filtersOpen
            }
        }

        ListView {
            anchors.fill: parent
            anchors.margins: 20
            anchors.topMargin: 190
            clip: true
            model: root.lines

            delegate: Item {
                id: line

                required property int index
                required property string title
                required property string content
                required property bool isError
                required property int count

                visible: root.activeFilters.includes(title)
                width: ListView.view.width
                height: visible ? Math.max(message.y + message.height + 20, 100) : 0

                GameText {
                    text: line.title
                    color: "#7FDCF2"
                    font.pixelSize: 28
                }
                GameText {
                    id: message
                    y: 38
                    width: parent.width - 220
                    text: line.content
                    color: line.isError ? "red" : "white"
                    font.pixelSize: 30
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                }
                GameText {
                    x: parent.width - 210
                    width: 100
                    height: 80
                    visible: line.count > 1
                    text: line.count
                    color: "#FFC933"
                    font.pixelSize: 36
                }
                DebugButton {
                    objectName: "consoleClose" + line.index
                    anchors.right: parent.right
                    width: 90
                    height: 80
                    text: "×"
                    onClicked: root.lineClosed(line.index)
                }
            }
        }
    }

    Rectangle {
        visible: root.filtersOpen
        y: 900
        width: parent.width
        height: switches.height + 40
        color: "#F2123A63"

        Grid {
            id: switches
            anchors.centerIn: parent
            columns: 2
            spacing: 20

            Repeater {
                model: root.filters

                DebugButton {
                    required property string modelData
                    objectName: "consoleFilter" + modelData.replace(" ", "")
                    width: 510
                    text: modelData
                    lit: root.activeFilters.includes(modelData)
                    onClicked: root.filterClicked(modelData)
                }
            }
        }
    }

    DebugButton {
        objectName: "consoleHide"
        // Folded, it keeps out of the corners, where the screens have their way back.
        x: root.expanded ? 20 : (parent.width - width) / 2
        y: root.expanded ? 70 : 0
        text: root.expanded ? "Hide" : "Show"
        onClicked: root.hideClicked()
    }

    FpsDrawer {
        id: fps
        anchors.fill: parent

        GameText {
            anchors.right: parent.right
            anchors.rightMargin: 20
            y: 12
            text: fps.text
            color: "gray"
            font.pixelSize: 40
        }
    }
}
