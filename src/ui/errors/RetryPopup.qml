import QtQuick
import Zorbel.Ui

ChoicePopup {
    objectName: "RetryPopup"
    picture: "qrc:/core/theme/art/offline.svg"
    titleTextId: "errors/networkTitle"
    textId: "errors/network"
    primaryTextId: "common/retry"
    primaryPicture: "retry"
}
