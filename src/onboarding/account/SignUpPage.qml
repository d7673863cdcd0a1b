import QtQuick
import Zorbel.Onboarding

// The page around either sign-up form.
ParentPage {
    id: page

    // An AbstractAccountCreationPresenter.
    required property var presenter
    property bool canCreate: true

    titleTextId: "onboarding/signUp/title"
    // On a short screen the picture gives way, so that the whole form is in view.
    pictureHeight: Math.min(height - 1720, 420)
    busy: !presenter.canRequest
    onBack: presenter.backClicked()

    footer: [
        GameButton { objectName: "CreateAccount"; width: parent.width; busy: page.busy; enabled: page.canCreate && !busy; greyWhenDisabled: !page.canCreate; textId: "onboarding/signUp/create"; picture: "check"; onClicked: page.presenter.createClicked() },
        TextButton { objectName: "GoToLogin"; width: parent.width; enabled: !page.busy; textId: "onboarding/haveAccount"; onClicked: page.presenter.loginClicked() }
    ]
}
