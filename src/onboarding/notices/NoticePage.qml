import QtQuick
import Zorbel.Onboarding

// A large drawing over a board with a few words and the one button, named "Next".
Item {
    id: page

    property alias picture: drawing.source
    property alias titleTextId: title.textId
    property alias textId: message.textId
    property alias replacements: message.replacements
    property alias buttonTextId: button.textId
    property alias buttonPicture: button.picture

    signal next

    anchors.fill: parent

    Item {
        anchors { top: parent.top; bottom: board.top; margins: Theme.margin }
        width: parent.width

        Art {
            id: drawing

            anchors { fill: parent; leftMargin: 30; rightMargin: 30 }
            PopIn on scale { delay: 120 }
            Sway on rotation { from: -1.5; to: 1.5; period: 4200 }
        }
    }

    Panel {
        id: board

        anchors { bottom: parent.bottom; bottomMargin: page.height * 0.2 - 260 }
        x: Theme.margin
        width: parent.width - 2 * x
        height: column.height + 150

        Column {
            id: column

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 48

            LocalizedTextItem { id: title; width: parent.width; font.pixelSize: Theme.titleText }
            LocalizedTextItem { id: message; width: parent.width; font.pixelSize: Theme.bodyText; lineHeight: 1.25; color: Theme.slate }
            GameButton { id: button; objectName: "Next"; width: parent.width; textId: "common/continue"; picture: "next"; onClicked: page.next(); Component.onCompleted: forceActiveFocus() }
        }
    }
}
