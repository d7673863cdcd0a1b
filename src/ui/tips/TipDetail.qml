import QtQuick
import Zorbel.Ui

// One tip in full.
Card {
    id: detail

    property string tipName

    padding: Theme.margin
    spacing: 48

    Art { width: parent.width; height: 680; source: detail.tipName ? "art/" + detail.tipName + ".svg" : ""; PopIn on scale {} }
    LocalizedTextItem { width: parent.width; textId: detail.tipName ? "tips/" + detail.tipName : ""; font.pixelSize: 64 }
    Paragraph { textId: detail.tipName ? "tips/" + detail.tipName + "Text" : ""; font.pixelSize: Theme.bodyText; horizontalAlignment: Text.AlignHCenter }
}
