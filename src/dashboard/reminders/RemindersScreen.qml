import QtQuick
import Zorbel.Dashboard

RemindersScreenPresenter {
    id: screen

    anchors.fill: parent
    reminderList: list

    ParentPage {
        titleTextId: "dashboard/reminders/title"
        picture: "qrc:/ui/reminders/art/alarm.svg"
        introTextId: "dashboard/reminders/intro"
        onBack: screen.backClicked()

        ReminderList { id: list }
    }
}
