import QtQuick
import Zorbel.Rewards

BrushingStreakPopupPresenter {
    id: popup

    component Figure: Rectangle {
        id: figure

        property alias textId: caption.textId
        property url picture
        property int days

        width: 392
        height: 320
        radius: Theme.radius
        color: "#FFF1D0"

        LocalizedText { id: unit; textId: figure.days === 1 ? "missions/streak/day" : "missions/streak/days" }
        Art { anchors.horizontalCenter: parent.horizontalCenter; y: 20; width: 140; height: 140; source: figure.picture }
        LocalizedTextItem { id: caption; x: 16; y: 168; width: 360; height: 50; font.pixelSize: Theme.smallText; color: Theme.slate }
        GameText { x: 16; y: 220; width: 360; height: 80; font.pixelSize: 64; text: figure.days + " " + unit.text }
    }

    objectName: "BrushingStreakPopup"
    anchors.fill: parent
    content: message

    PopupFrame {
        dismissButton: ok
        picture: "qrc:/core/streak/art/flame.svg"
        titleTextId: "streakHud/name"

        Row {
            spacing: Theme.gap

            Figure { objectName: "CurrentStreak"; textId: "missions/streak/current"; picture: "../streak/art/morning.svg"; days: popup.currentStreak }
            Figure { objectName: "LongestStreak"; textId: "missions/streak/longest"; picture: "art/trophy.svg"; days: popup.longestStreak }
        }

        LocalizedTextItem { id: message; width: parent.width; textId: "streak/explanation"; font.pixelSize: Theme.bodyText; lineHeight: 1.2; color: Theme.slate }
        GameButton { id: ok; objectName: "PopupOk"; width: parent.width; textId: "common/ok"; picture: "check"; focus: true; onClicked: popup.clicked() }
    }
}
