import QtQuick
import Zorbel.WorldMap

HomeProfileColorChangerPresenter {
    id: changer

    objectName: "ColorChanger"
    anchors.fill: parent
    guardianColor: colors

    ChoiceContent {
        popup: changer
        titleTextId: "home/color/title"

        HomeFavoriteColorInput { id: colors; anchors.horizontalCenter: parent.horizontalCenter }
    }

    LocalizedAudioItem { textId: "home/color/title" }
}
