import QtQuick
import Zorbel.Ui

ChoicePopup {
    objectName: "ErrorRetryPopup"
    picture: "qrc:/core/theme/art/mascot-oops.svg"
    titleTextId: "errors/title"
    textId: "errors/unknown"
    primaryTextId: "common/retry"
    primaryPicture: "retry"
}
