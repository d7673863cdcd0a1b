import QtQuick
import Zorbel.Dashboard

ChoicePopup {
    objectName: "DeleteProfilePopup"
    picture: "qrc:/dashboard/profileform/art/bin.svg"
    titleTextId: "dashboard/form/delete"
    textId: "dashboard/form/delete_text"
    primaryTextId: "dashboard/form/delete_confirm"
    primaryPicture: "trash"
    primaryColor: Theme.coral
}
