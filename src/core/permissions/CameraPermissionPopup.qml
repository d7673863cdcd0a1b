import Zorbel.Core

PermissionPopup {
    objectName: "CameraPermissionPopup"
    picture: Qt.resolvedUrl("art/camera.svg")
    titleTextId: "permission/camera_denied_title"
    textId: "permission/camera_denied"
}
