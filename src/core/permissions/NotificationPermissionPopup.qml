import Zorbel.Core

MessagePopup {
    objectName: "NotificationPermissionPopup"
    picture: Theme.icon("bell")
    titleTextId: "permission/notification_denied_title"
    textId: "permission/notification_denied"
}
