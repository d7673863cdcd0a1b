import QtQuick
import Zorbel.Ui

Node {
    anchors.fill: parent

    ParentPage { titleTextId: "releaseNotes/reminders"; picture: "qrc:/ui/reminders/art/alarm.svg"; ReminderList {} }
}
