import QtQuick
import Zorbel.Ui

RemindersPopupBase {
    id: root

    objectName: "RemindersPopup"
    anchors.fill: parent
    form: wheels
    content: frame.message

    ChoiceContent {
        id: frame

        popup: root
        picture: "qrc:/ui/reminders/art/alarm.svg"
        message { font.pixelSize: 64; color: Theme.deepSea }

        TimeSlider { id: wheels }
    }
}
