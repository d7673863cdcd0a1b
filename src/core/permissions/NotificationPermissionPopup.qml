import Zorbel.Core

PermissionPopup {
    objectName: "NotificationPermissionPopup"
    picture: Qt.resolvedUrl("art/bell.svg")
    titleTextId: "permission/notification_denied_title"
    textId: "permission/notification_denied"
}
