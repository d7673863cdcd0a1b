import Zorbel.Core

PermissionPopup {
    objectName: "GalleryPermissionPopup"
    picture: Theme.icon("gallery")
    titleTextId: "permission/gallery_denied_title"
    textId: "permission/gallery_denied"
}
