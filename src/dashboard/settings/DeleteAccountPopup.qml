import QtQuick
import Zorbel.Dashboard

ChoicePopup {
    objectName: "DeleteAccountPopup"
    picture: "qrc:/core/theme/art/mascot-oops.svg"
    titleTextId: "settings/deleteTitle"
    textId: "settings/deleteWarning"
    primaryTextId: "settings/deleteConfirm"
    primaryPicture: "trash"
    primaryColor: Theme.coral
}
