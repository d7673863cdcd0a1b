import QtQuick
import Zorbel.Onboarding

// The page around either login form.
ParentPage {
    id: page

    // An AbstractLoginPresenter.
    required property var presenter

    titleTextId: "onboarding/login/title"
    busy: !presenter.canRequest
    onBack: presenter.signUpClicked()

    footer: [
        GameButton { objectName: "Login"; width: parent.width; busy: page.busy; enabled: !busy; textId: "onboarding/login/logIn"; picture: "next"; onClicked: page.presenter.loginClicked() },
        TextButton { objectName: "GoToSignUp"; width: parent.width; enabled: !page.busy; textId: "onboarding/login/noAccount"; onClicked: page.presenter.signUpClicked() }
    ]
}
