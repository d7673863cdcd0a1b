import QtQuick
import Zorbel.WorldMap

ChoicePopup {
    id: popup

    objectName: "NoToothbrushPopup"
    titleTextId: "map/noToothbrush/title"
    textId: "map/noToothbrush/text"
    primaryTextId: "map/noToothbrush/proceed"
    primaryPicture: "brush"
    secondaryTextId: "map/noToothbrush/cancel"

    LocalizedAudioItem { textId: popup.titleTextId }
}
