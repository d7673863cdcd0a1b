import QtQuick
import Zorbel.WorldMap

MessagePopup {
    id: popup

    objectName: "LastIslandPopup"
    titleTextId: "map/lastIsland/title"
    textId: "map/lastIsland/text"
    buttonTextId: "map/lastIsland/proceed"

    LocalizedAudioItem { textId: popup.titleTextId }
}
