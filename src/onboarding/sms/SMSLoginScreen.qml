import QtQuick
import Zorbel.Onboarding

SMSLoginScreenPresenter {
    id: screen

    anchors.fill: parent
    form: fields

    LoginPage {
        presenter: screen
        picture: "art/login.svg"
        pictureHeight: Math.min(height - 1700, 420)
        introTextId: "onboarding/sms/loginText"

        SMSCodeFields { id: fields; onAccepted: screen.loginClicked() }
        LegalNotice {}
    }
}
