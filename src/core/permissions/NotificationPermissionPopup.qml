import Zorbel.Core

PermissionPopup {
    objectName: "NotificationPermissionPopup"
    picture: Theme.icon("bell")
    titleTextId: "permission/notification_denied_title"
    textId: "permission/notification_denied"
}
