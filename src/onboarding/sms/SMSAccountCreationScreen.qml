import QtQuick
import Zorbel.Onboarding

SMSAccountCreationScreenPresenter {
    id: screen

    anchors.fill: parent
    form: fields

    SignUpPage {
        presenter: screen
        canGoBack: !busy && !fields.sending
        picture: "art/sign-up.svg"
        introTextId: "onboarding/signUp/text"

        SMSCodeFields { id: fields; onAccepted: screen.createClicked() }
        LegalNotice {}
    }
}
