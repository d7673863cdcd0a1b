import QtQuick
import Zorbel.Onboarding

SMSAccountCreationScreenPresenter {
    id: screen

    anchors.fill: parent
    form: fields

    SignUpPage {
        presenter: screen
        canGoBack: !busy && !fields.sending
        // A short screen has no room for it.
        picture: height > 2050 ? Qt.resolvedUrl("art/sign-up.svg") : ""
        pictureHeight: Math.min(height - 1820, 420)
        introTextId: "onboarding/signUp/text"

        SMSCodeFields { id: fields; onAccepted: screen.createClicked() }
        LegalNotice {}
    }
}
