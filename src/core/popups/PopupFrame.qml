import QtQuick
import Zorbel.Core

// The modal board of every popup: a picture on its top edge, a title, and a column of whatever is put inside it.
FocusScope {
    id: frame

    property alias titleTextId: title.textId
    property alias titleReplacements: title.replacements
    property url picture
    default property alias content: column.data
    // The width that the content has.
    readonly property real innerWidth: column.width

    readonly property real pictureRoom: picture != "" ? 190 : 0
    // What Escape, or a device's back key, presses while the popup is open: its button that only closes it, cancels or
    // puts off. Without one, the keys do nothing until the popup is answered; they never reach the screen behind.
    property Item dismissButton: null

    function isBackKey(event): bool { return event.key === Qt.Key_Escape || event.key === Qt.Key_Back }

    anchors.fill: parent
    Component.onCompleted: forceActiveFocus()
    // A popup opened while its scene was still hidden gets the keys once the scene is there.
    onEnabledChanged: if (enabled) forceActiveFocus()
    Keys.onShortcutOverride: event => event.accepted = isBackKey(event)
    Keys.onPressed: event => {
        if (!isBackKey(event) || event.isAutoRepeat)
            return;
        event.accepted = true;
        if (dismissButton && dismissButton.visible && dismissButton.enabled)
            dismissButton.clicked();
    }
    Keys.onTabPressed: firstStop.nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
    Keys.onBacktabPressed: lastStop.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)

    // The two stops turn Tab round, so that it never reaches the screen behind.
    Item { id: firstStop; activeFocusOnTab: true; onActiveFocusChanged: if (activeFocus) lastStop.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason) }

    Rectangle {
        anchors.fill: parent
        color: Theme.veil
        NumberAnimation on opacity { from: 0; to: 1; duration: Theme.normal }
    }

    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }

    Panel {
        id: board

        readonly property real fit: Math.min(1, (frame.height - 2 * frame.pictureRoom - 80) / height)
        property real entered

        anchors { centerIn: parent; verticalCenterOffset: frame.pictureRoom / 2 }
        width: 940
        height: column.y + column.height + Theme.margin
        scale: fit * (0.6 + 0.4 * entered)

        PopIn on entered {}

        Art {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: -10 }
            width: 380
            height: 380
            source: frame.picture
            Sway on rotation { from: -2; to: 2; period: 2800 }
        }

        Column {
            id: column

            x: Theme.margin
            y: Math.max(Theme.margin, frame.pictureRoom + 10)
            width: parent.width - 2 * x
            spacing: Theme.gap

            LocalizedTextItem { id: title; visible: textId !== ""; width: parent.width; font.pixelSize: 64 }
        }
    }

    Item { id: lastStop; activeFocusOnTab: true; onActiveFocusChanged: if (activeFocus) firstStop.nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason) }
}
