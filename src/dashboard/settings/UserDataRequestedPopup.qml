import QtQuick
import Zorbel.Dashboard

MessagePopup {
    objectName: "UserDataRequestedPopup"
    picture: Qt.resolvedUrl("art/letter.svg")
    titleTextId: "settings/dataSentTitle"

    PersonalDataPopup {
        id: account

        width: parent.width
        height: description.height

        Paragraph {
            id: description

            textId: account.email ? "settings/dataSentTo" : "settings/dataSent"
            replacements: [account.email]
            font.pixelSize: Theme.bodyText
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
