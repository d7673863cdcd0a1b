import QtQuick
import Zorbel.Dashboard

// The children's cards side by side, closed by the cell that adds one. It reaches over the margins of its page.
Flickable {
    id: carousel

    property int centredCard
    readonly property int profileSize: 250
    readonly property int profileGap: 30
    readonly property int inset: 48
    readonly property real middle: inset + centredCard * (profileSize + profileGap) + profileSize / 2

    signal addClicked

    objectName: "Children"
    x: -inset
    width: parent.width + 2 * inset
    height: row.height
    contentWidth: row.width + 2 * inset
    contentX: Math.max(0, Math.min(middle - width / 2, contentWidth - width))
    flickableDirection: Flickable.HorizontalFlick

    Row {
        id: row

        x: carousel.inset
        spacing: carousel.profileGap

        Row { id: cards; spacing: carousel.profileGap }

        Tappable {
            objectName: "AddChild"
            width: carousel.profileSize
            height: 350
            text: caption.text
            onClicked: carousel.addClicked()

            Rectangle { anchors.fill: parent; radius: 44; color: "#E3F5FC"; border { width: 4; color: Theme.mist } }

            Candy {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 40
                width: 150
                height: 158
                depth: 10
                color: Theme.sun

                Art { anchors { centerIn: parent; verticalCenterOffset: -5 } width: 86; source: Theme.icon("plus") }
            }

            LocalizedTextItem { id: caption; x: 16; y: 214; width: parent.width - 2 * x; height: 110; textId: "dashboard/profiles/add"; font.pixelSize: Theme.smallText }
        }
    }

    ProfileListPresenter { list: cards; cardBlueprint: "ui/profiles/ProfileTile.qml" }
}
