import QtQuick
import Zorbel.WorldMap

MessagePopup {
    id: popup

    objectName: "StarfishHelpPopup"
    picture: Qt.resolvedUrl("art/asleep.svg")
    titleTextId: "starfish/help/title"
    textId: "starfish/help/text"

    Row {
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater { model: 5; Art { width: 110; source: "art/awake.svg" } }
        Art { width: 110; source: Theme.icon("next"); scale: 0.7 }
        Art { width: 110; source: Theme.icon("diamond") }

        LocalizedAudioItem { textId: popup.textId }
    }
}
