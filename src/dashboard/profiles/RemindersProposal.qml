import QtQuick
import Zorbel.Dashboard

RemindersNotificationPopup {
    id: root

    objectName: "RemindersProposal"
    anchors.fill: parent
    content: frame.message
    doNotAskAgain: box.checked

    ChoiceContent {
        id: frame

        popup: root
        picture: "qrc:/ui/reminders/art/alarm.svg"
        titleTextId: "dashboard/proposal/title"
        textId: "dashboard/proposal/text"
        primary { textId: "dashboard/proposal/accept"; picture: "bell" }
        secondary.textId: "dashboard/later"

        Checkbox { id: box; objectName: "DoNotAskAgain"; textId: "dashboard/proposal/never" }
    }
}
