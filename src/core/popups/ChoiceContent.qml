import QtQuick
import Zorbel.Core

// The inside of a popup with two buttons, "PopupPrimary" and "PopupSecondary". What is put inside it goes above them.
PopupFrame {
    id: frame

    // A DoubleChoicePopup, or a presenter derived from it.
    required property var popup
    readonly property alias message: message
    property alias textId: message.textId
    readonly property alias primary: primary
    readonly property alias secondary: secondary
    default property alias extra: extra.data

    dismissButton: secondary

    content: [
        LocalizedTextItem { id: message; visible: textId !== ""; width: frame.innerWidth; font.pixelSize: Theme.bodyText; lineHeight: 1.2; color: Theme.slate },
        Column { id: extra; width: frame.innerWidth; spacing: Theme.gap },
        GameButton { id: primary; objectName: "PopupPrimary"; width: frame.innerWidth; textId: "common/ok"; picture: "check"; onClicked: frame.popup.primaryClicked() },
        GameButton { id: secondary; objectName: "PopupSecondary"; width: frame.innerWidth; height: 150; color: Theme.white; textId: "common/cancel"; onClicked: frame.popup.secondaryClicked() }
    ]
}
