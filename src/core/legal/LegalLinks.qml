import QtQuick
import Zorbel.Core

// The links to the terms of use and the privacy policy, side by side.
TermsOfUseAndPrivacyPolicyPresenter {
    id: root

    implicitWidth: 820
    implicitHeight: row.height

    Row {
        id: row

        TextButton { objectName: "TermsOfUse"; width: root.width / 2; size: Theme.smallText; textId: "legal/terms"; onClicked: root.termsOfUseClicked() }
        TextButton { objectName: "PrivacyPolicy"; width: root.width / 2; size: Theme.smallText; textId: "legal/privacy"; onClicked: root.privacyPolicyClicked() }
    }
}
