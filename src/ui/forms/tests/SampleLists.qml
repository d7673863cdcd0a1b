import QtQuick
import Zorbel.Ui

Node {
    anchors.fill: parent

    ParentPage {
        titleTextId: "about/help"

        Card { ListSelector { objectName: "Country"; maximumHeight: 470 } }
        AboutPanel {}
        HomeFavoriteColorInput {}
        headerAction: IconButton { width: 144; picture: "settings" }
    }
}
