import QtQuick
import Zorbel.Onboarding

// Says what going on agrees to, with the links.
Column {
    width: parent.width

    Paragraph { textId: "onboarding/legal"; font.pixelSize: Theme.smallText; color: Theme.slate; horizontalAlignment: Text.AlignHCenter }
    LegalLinks { width: parent.width }
}
