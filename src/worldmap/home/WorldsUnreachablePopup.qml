import Zorbel.WorldMap

MessagePopup {
    objectName: "WorldsUnreachablePopup"
    picture: "qrc:/core/theme/art/offline.svg"
    titleTextId: "home/worlds_unreachable_title"
    textId: "home/worlds_unreachable"
}
