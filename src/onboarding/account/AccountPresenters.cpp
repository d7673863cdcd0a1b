/*
 * Turns clicks on the sign-up and login forms into calls of pure virtual methods that the concrete
 * forms implement. The constructors only connect the signals, so no such call is made while the
 * object is still being built.
 */
#include "onboarding/account/AccountPresenters.h"

#include "core/navigation/NavigationRoot.h"
#include "core/popups/PopupFactory.h"
#include "onboarding/account/ErrorPopupHandler.h"
#include "onboarding/account/NewAccountSetup.h"

namespace Zorbel::Onboarding {

AbstractAccountCreationPresenter::AbstractAccountCreationPresenter() : navigation_(this) {
    On(&AbstractAccountCreationPresenter::createClicked, [this] {
        // A click is dropped, not queued, while canRequest is false or a screen change is running.
        if (canRequest() && !navigation_->IsChanging())
            CreateAccount();
    });
    On(&AbstractAccountCreationPresenter::loginClicked, [this] { GoToLoginPage(); });
}

void AbstractAccountCreationPresenter::Install(di::Container& container) {
    // The handler takes this node as its owner, so its popups go with the form.
    container.Bind<ErrorPopupHandler>(this);
    NewAccountSetupInstaller(container);
}

AbstractLoginPresenter::AbstractLoginPresenter() {
    On(&AbstractLoginPresenter::loginClicked, [this] {
        if (canRequest())
            Login();
    });
    On(&AbstractLoginPresenter::signUpClicked, [this] { GoToSignupFlow(); });
}

void AbstractLoginPresenter::Install(di::Container& container) {
    container.Bind<ErrorPopupHandler>(this);
    NewAccountSetupInstaller(container);
}

} // namespace Zorbel::Onboarding
