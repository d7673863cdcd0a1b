import QtQuick
import Zorbel.WorldMap

ChoicePopup {
    id: popup

    objectName: "AskAnAdultPopup"
    picture: "qrc:/ui/page/art/guardian.svg"
    titleTextId: "map/askAdult/title"
    textId: "map/askAdult/text"
    primaryTextId: "map/askAdult/proceed"
    primaryPicture: "next"

    LocalizedAudioItem { textId: popup.titleTextId }
}
