import QtQuick
import Zorbel.Ui

// When these notes change, raise kReleaseNotesVersion to the version that brings them.
MessagePopup {
    objectName: "ReleaseNotePopup"
    titleTextId: "releaseNotes/title"

    component ReleaseNote: Row {
        property alias picture: art.source
        property alias titleTextId: title.textId
        property alias textId: description.textId

        spacing: 30

        Art { id: art; width: 210; height: 210 }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: 580
            spacing: 8

            Paragraph { id: title; font.pixelSize: Theme.bodyText; color: Theme.deepSea; lineHeight: 1 }
            Paragraph { id: description; font.pixelSize: Theme.smallText }
        }
    }

    ReleaseNote { picture: "qrc:/ui/releasenotes/art/worlds.svg"; titleTextId: "releaseNotes/worlds"; textId: "releaseNotes/worldsText" }
    ReleaseNote { picture: "qrc:/ui/releasenotes/art/masks.svg"; titleTextId: "releaseNotes/masks"; textId: "releaseNotes/masksText" }
    ReleaseNote { picture: "qrc:/ui/reminders/art/alarm.svg"; titleTextId: "releaseNotes/reminders"; textId: "releaseNotes/remindersText" }
}
