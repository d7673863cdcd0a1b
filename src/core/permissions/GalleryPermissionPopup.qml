import Zorbel.Core

PermissionPopup {
    objectName: "GalleryPermissionPopup"
    picture: Qt.resolvedUrl("art/gallery.svg")
    titleTextId: "permission/gallery_denied_title"
    textId: "permission/gallery_denied"
}
