import QtQuick
import Zorbel.Core

// A popup with a text and one button, named "PopupOk". Anything put inside it goes between the two.
SingleChoicePopup {
    id: popup

    property alias picture: frame.picture
    property alias titleTextId: frame.titleTextId
    property alias textId: message.textId
    property alias buttonTextId: button.textId
    // Set to null where the button does more than close the popup.
    property alias dismissButton: frame.dismissButton
    default property alias extra: extra.data

    anchors.fill: parent
    content: message

    PopupFrame {
        id: frame

        picture: "qrc:/core/theme/art/mascot.svg"
        dismissButton: button

        LocalizedTextItem { id: message; visible: textId !== ""; width: parent.width; font.pixelSize: Theme.bodyText; lineHeight: 1.2; color: Theme.slate }
        Column { id: extra; width: parent.width; spacing: Theme.gap }
        GameButton { id: button; objectName: "PopupOk"; width: parent.width; textId: "common/ok"; picture: "check"; focus: true; onClicked: popup.clicked() }
    }
}
