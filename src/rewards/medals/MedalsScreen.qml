import QtQuick
import Zorbel.Rewards

MedalsScreenPresenter {
    anchors.fill: parent
    content: sections
    scrollRect: cabinet

    Flickable {
        id: cabinet

        objectName: "Medals"
        anchors.fill: parent
        contentHeight: sections.height
        clip: true

        Column { id: sections; x: 40; topPadding: 24; bottomPadding: 100; spacing: 64 }
    }
}
