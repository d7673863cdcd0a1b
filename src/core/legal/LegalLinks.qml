import QtQuick
import Zorbel.Core

// The links to the terms of use and the privacy policy: side by side where both fit on a line, else one above the other.
TermsOfUseAndPrivacyPolicyPresenter {
    id: root

    readonly property bool sideBySide: Math.max(termsWidth.width, privacyWidth.width) < width / 2 - 30

    implicitWidth: 820
    implicitHeight: links.height

    TextMetrics { id: termsWidth; font { family: "Comfortaa"; bold: true; pixelSize: Theme.smallText } text: terms.text }
    TextMetrics { id: privacyWidth; font: termsWidth.font; text: privacy.text }

    Grid {
        id: links

        columns: root.sideBySide ? 2 : 1

        TextButton { id: terms; objectName: "TermsOfUse"; width: root.width / links.columns; size: Theme.smallText; textId: "legal/terms"; onClicked: root.termsOfUseClicked() }
        TextButton { id: privacy; objectName: "PrivacyPolicy"; width: terms.width; height: terms.height; size: Theme.smallText; textId: "legal/privacy"; onClicked: root.privacyPolicyClicked() }
    }
}
