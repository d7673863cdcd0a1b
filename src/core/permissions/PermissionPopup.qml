import QtQuick
import Zorbel.Core

// Explains a refused permission. The {0} of its text is the application's name.
MessagePopup {
    id: popup

    PermissionPopupPresenter { description: popup.content }
}
