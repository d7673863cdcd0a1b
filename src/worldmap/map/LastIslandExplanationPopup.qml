import QtQuick
import Zorbel.WorldMap

MessagePopup {
    id: popup

    objectName: "LastIslandExplanationPopup"
    picture: Theme.icon("gift")
    titleTextId: "WorldName_LastWorld"
    textId: "map/lastIsland/explanation"

    LocalizedAudioItem { textId: popup.textId }
}
