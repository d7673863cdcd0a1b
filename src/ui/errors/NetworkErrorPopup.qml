import QtQuick
import Zorbel.Ui

MessagePopup {
    objectName: "NetworkErrorPopup"
    picture: "qrc:/core/theme/art/offline.svg"
    titleTextId: "errors/networkTitle"
    textId: "errors/network"
}
