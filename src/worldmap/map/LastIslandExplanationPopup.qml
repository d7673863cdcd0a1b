import QtQuick
import Zorbel.WorldMap

MessagePopup {
    id: popup

    objectName: "LastIslandExplanationPopup"
    picture: Qt.resolvedUrl("art/surprise.svg")
    titleTextId: "WorldName_LastWorld"
    textId: "map/lastIsland/explanation"

    LocalizedAudioItem { textId: popup.textId }
}
