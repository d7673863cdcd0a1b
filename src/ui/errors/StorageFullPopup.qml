import QtQuick
import Zorbel.Ui

MessagePopup {
    objectName: "StorageFullPopup"
    picture: "qrc:/core/theme/art/mascot-oops.svg"
    titleTextId: "errors/storageTitle"
    textId: "errors/storage"
}
