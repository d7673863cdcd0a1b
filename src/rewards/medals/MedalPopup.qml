import QtQuick
import Zorbel.Rewards

MedalPopupPresenter {
    id: popup

    objectName: "MedalPopup"
    anchors.fill: parent
    content: message

    PopupFrame {
        dismissButton: ok
        titleTextId: popup.nameId && "activities/missions/title/" + popup.nameId

        Item {
            width: parent.width
            height: 560

            Sunburst { anchors.centerIn: parent; width: 800; tint: Theme.sun }
            Art { anchors.centerIn: parent; width: 480; height: 544; source: popup.icon; PopIn on scale { delay: 150 } Sway on rotation { from: -3; to: 3 } }
        }

        LocalizedTextItem { id: message; width: parent.width; font.pixelSize: Theme.bodyText; textId: popup.nameId && "activities/missions/description/" + popup.nameId }
        GameText { objectName: "MedalDate"; width: parent.width; font.pixelSize: Theme.smallText; color: Theme.slate; text: popup.date }
        GameButton { id: ok; objectName: "PopupOk"; width: parent.width; textId: "common/ok"; picture: "check"; focus: true; onClicked: popup.clicked() }
    }
}
