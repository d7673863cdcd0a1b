import QtQuick
import Zorbel.Ui

MessagePopup {
    objectName: "ErrorPopup"
    picture: "qrc:/core/theme/art/mascot-oops.svg"
    titleTextId: "errors/title"
    textId: "errors/unknown"
}
