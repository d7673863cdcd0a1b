import QtQuick
import Zorbel.Dashboard

ChoicePopup {
    objectName: "ChangeEmailPopup"
    picture: "qrc:/dashboard/consent/art/letter.svg"
    titleTextId: "dashboard/consent/change"
    textId: "dashboard/consent/change_text"
    primaryTextId: "about/contact"
    primaryPicture: "mail"
}
