#pragma once

#include "platform/engine/nodes/Node.h"

namespace Zorbel {
class NavigationRoot;
}

namespace Zorbel::Onboarding {

/// What the two sign-up forms share. It binds their `ErrorPopupHandler` and `NewAccountSetup`.
class AbstractAccountCreationPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(bool, canRequest, true)

Q_SIGNALS:
    void createClicked();
    void loginClicked();
    void backClicked();

protected:
    AbstractAccountCreationPresenter();

    void Install(di::Container& container) override;
    virtual void CreateAccount() = 0;
    virtual void GoToLoginPage() = 0;

private:
    engine::Injected<NavigationRoot> navigation_;
};

/// What the two login forms share. It binds their `ErrorPopupHandler` and `NewAccountSetup`.
class AbstractLoginPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(bool, canRequest, true)

Q_SIGNALS:
    void loginClicked();
    void signUpClicked();

protected:
    AbstractLoginPresenter();

    void Install(di::Container& container) override;
    virtual void Login() = 0;
    virtual void GoToSignupFlow() = 0;
};

} // namespace Zorbel::Onboarding
