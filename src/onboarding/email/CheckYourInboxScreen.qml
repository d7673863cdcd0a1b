import QtQuick
import Zorbel.Onboarding

CheckYourInboxPresenter {
    id: screen

    anchors.fill: parent
    passwordField: password

    ParentPage {
        id: page

        titleTextId: "onboarding/inbox/title"
        picture: "art/inbox.svg"
        pictureHeight: height * 0.27
        introTextId: screen.loggedIn ? "onboarding/inbox/fetching" : "onboarding/inbox/text"
        introReplacements: [screen.email]
        busy: !screen.canRequest || screen.resend === CheckYourInboxPresenter.Sending
        onBack: screen.backClicked()

        Card {
            visible: !screen.loggedIn

            CodeField { id: password; objectName: "Code"; labelTextId: "onboarding/inbox/password"; errorTextId: "onboarding/inbox/passwordRule"; onAccepted: screen.loginClicked() }
        }

        Item {
            visible: !screen.loggedIn
            width: parent.width
            height: Theme.touch

            TextButton {
                objectName: "SendAgain"
                anchors.fill: parent
                visible: screen.resend !== CheckYourInboxPresenter.Sent
                textId: screen.resend === CheckYourInboxPresenter.Failed ? "common/retry" : "onboarding/inbox/sendAgain"
                onClicked: screen.sendAgainClicked()
            }

            Row {
                anchors.centerIn: parent
                visible: screen.resend === CheckYourInboxPresenter.Sent
                spacing: 24

                Tick { radius: width / 2; checked: true }
                LocalizedTextItem { anchors.verticalCenter: parent.verticalCenter; textId: "onboarding/inbox/sent"; font.pixelSize: Theme.bodyText }
            }
        }

        footer: GameButton {
            objectName: "Login"
            width: parent.width
            busy: page.busy
            enabled: !busy
            textId: screen.loggedIn ? "common/retry" : "onboarding/login/logIn"
            picture: screen.loggedIn ? "retry" : "next"
            onClicked: screen.loginClicked()
        }
    }
}
