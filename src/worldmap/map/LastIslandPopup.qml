import QtQuick
import Zorbel.WorldMap

MessagePopup {
    id: popup

    objectName: "LastIslandPopup"
    titleTextId: "map/lastIsland/title"
    textId: "map/lastIsland/text"
    buttonTextId: "map/lastIsland/proceed"
    dismissButton: null

    LocalizedAudioItem { textId: popup.titleTextId }
}
