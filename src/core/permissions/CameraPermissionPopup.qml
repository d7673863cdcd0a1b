import Zorbel.Core

PermissionPopup {
    objectName: "CameraPermissionPopup"
    picture: Theme.icon("camera")
    titleTextId: "permission/camera_denied_title"
    textId: "permission/camera_denied"
}
