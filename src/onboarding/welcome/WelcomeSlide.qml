import QtQuick
import Zorbel.Onboarding

// One page of the welcome carousel. What is put inside it stands in front of the drawing.
Item {
    id: slide

    property alias picture: drawing.source
    property alias titleTextId: title.textId
    property alias textId: message.textId
    default property alias foreground: drawing.data

    width: parent.width
    height: parent.height

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: 16

        Art {
            id: drawing

            anchors.horizontalCenter: parent.horizontalCenter
            height: Math.min(slide.height - 290, 860)
            Sway on rotation { from: -1; to: 1; period: 5000 }
        }

        OutlinedText { id: title; width: parent.width; height: 120; size: 76 }
        LocalizedTextItem { id: message; width: parent.width; height: 130; font.pixelSize: Theme.bodyText; lineHeight: 1.15 }
    }
}
