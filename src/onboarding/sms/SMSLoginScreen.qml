import QtQuick
import Zorbel.Onboarding

SMSLoginScreenPresenter {
    id: screen

    anchors.fill: parent
    form: fields

    LoginPage {
        presenter: screen
        // A short screen has no room for it.
        picture: height > 2050 ? Qt.resolvedUrl("art/login.svg") : ""
        pictureHeight: Math.min(height - 1820, 420)
        introTextId: "onboarding/sms/loginText"

        SMSCodeFields { id: fields; onAccepted: screen.loginClicked() }
        LegalNotice {}
    }
}
