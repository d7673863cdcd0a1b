import QtQuick
import Zorbel.Onboarding

EmailLoginScreenPresenter {
    id: screen

    anchors.fill: parent
    emailField: email

    LoginPage {
        presenter: screen
        picture: "art/login.svg"
        pictureHeight: height * 0.31
        introTextId: "onboarding/email/loginText"

        Card { EmailField { id: email; objectName: "Email"; onAccepted: screen.loginClicked() } }
    }
}
