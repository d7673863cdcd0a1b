import QtQuick
import Zorbel.Ui

Node {
    anchors.fill: parent

    Panel { anchors.fill: tabs }

    Row {
        id: tabs

        NavigationTab { objectName: "StarsTab"; screen: "Stars"; transition: "GoToStars"; icon: "star"; textId: "common/play" }
        NavigationTab { objectName: "GemsTab"; screen: "Gems"; transition: "GoToGems"; analyticsEvent: "GemsOpened"; icon: "diamond"; textId: "common/continue" }
    }
}
