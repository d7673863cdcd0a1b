import QtQuick
import Zorbel.Core

// A popup with a text and two buttons. One with a presenter of its own uses ChoiceContent directly.
DoubleChoicePopup {
    id: root

    property alias picture: frame.picture
    property alias titleTextId: frame.titleTextId
    property alias textId: frame.textId
    property string primaryTextId: "common/ok"
    property string primaryPicture: "check"
    property color primaryColor: Theme.sun
    property string secondaryTextId: "common/cancel"
    // Set to null where the secondary answer does more than put the question off.
    property alias dismissButton: frame.dismissButton
    default property alias extra: frame.extra

    anchors.fill: parent
    content: frame.message

    ChoiceContent {
        id: frame

        popup: root
        picture: "qrc:/core/theme/art/mascot.svg"
        primary { textId: root.primaryTextId; picture: root.primaryPicture; color: root.primaryColor }
        secondary.textId: root.secondaryTextId
    }
}
