import QtQuick
import Zorbel.Dashboard

MessagePopup {
    objectName: "AccountNotDeletedPopup"
    picture: "qrc:/core/theme/art/mascot-oops.svg"
    titleTextId: "settings/notDeletedTitle"
    textId: "settings/notDeleted"
}
