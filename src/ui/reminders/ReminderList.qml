import QtQuick
import Zorbel.Ui

ReminderListBase {
    width: parent.width
    implicitHeight: rows.height
    remindersGroup: rows

    Column { id: rows; width: parent.width; spacing: Theme.gap }
}
