import QtQuick
import Zorbel.Core

// Lets Escape, or a device's back key, click a button for as long as that is shown and enabled and no popup is open.
Shortcut {
    required property Tappable button

    function isInPopup(item: Item): bool { return item !== null && (item instanceof PopupFrame || isInPopup(item.parent)) }

    sequences: ["Escape", "Back"]
    context: Qt.ApplicationShortcut
    autoRepeat: false
    enabled: button.visible && button.enabled
    onActivated: if (!isInPopup(button.Window.activeFocusItem)) button.clicked()
}
