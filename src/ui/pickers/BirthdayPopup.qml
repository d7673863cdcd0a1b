import QtQuick
import Zorbel.Ui

BirthdayPopupBase {
    id: root

    objectName: "BirthdayPopup"
    anchors.fill: parent
    form: wheels
    content: frame.message

    ChoiceContent {
        id: frame

        popup: root
        picture: "qrc:/ui/pickers/art/cake.svg"
        titleTextId: "birthday/title"
        primary { enabled: root.valid; greyWhenDisabled: !root.valid }

        Column {
            width: parent.width

            TimeSlider { id: wheels; wideColumn: "month" }
            LocalizedTextItem { objectName: "BirthdayError"; width: parent.width; height: 60; opacity: root.valid ? 0 : 1; textId: "birthday/invalid"; font.pixelSize: Theme.smallText; color: Theme.brick }
        }
    }
}
