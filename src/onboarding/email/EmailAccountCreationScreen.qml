import QtQuick
import Zorbel.Onboarding

EmailAccountCreationScreenPresenter {
    id: screen

    anchors.fill: parent
    emailField: email
    confirmationField: confirmation
    toggleTerm: terms
    togglePolicy: policy
    toggleCommercial: news

    SignUpPage {
        presenter: screen
        canCreate: screen.canCreate
        picture: "art/sign-up.svg"
        introTextId: "onboarding/signUp/text"

        Card {
            EmailField { id: email; objectName: "Email"; onAccepted: screen.createClicked() }
            EmailField { id: confirmation; objectName: "EmailConfirmation"; visible: screen.newSignUp; labelTextId: "onboarding/email/confirm"; errorTextId: "onboarding/email/mismatch"; onAccepted: screen.createClicked() }

            Column {
                visible: !screen.newSignUp
                width: parent.width

                Checkbox { id: terms; objectName: "AcceptTerms"; textId: "onboarding/email/terms" }
                Checkbox { id: policy; objectName: "AcceptPolicy"; textId: "onboarding/email/policy" }
                Checkbox { id: news; objectName: "AcceptNews"; textId: "onboarding/email/news" }
            }
        }

        LegalNotice {}
    }
}
