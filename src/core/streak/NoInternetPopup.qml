import QtQuick
import Zorbel.Core

MessagePopup {
    objectName: "NoInternetPopup"
    picture: "qrc:/core/theme/art/offline.svg"
    titleTextId: "streakHud/offlineTitle"
    textId: "streakHud/offline"
}
