/*
 * Connects the inbox form to its controller: state flows in through followed properties, and
 * clicks flow out as calls. The login button has two meanings, depending on whether an account is
 * already logged in, and resending the e-mail runs through its own small cycle of states beside
 * the login.
 */
#include "core/popups/PopupFactory.h"
#include "onboarding/account/Checkers.h"
#include "onboarding/account/ErrorPopupHandler.h"
#include "onboarding/account/NewAccountSetup.h"
#include "onboarding/email/CheckYourInboxController.h"
#include "ui/forms/Fields.h"

namespace Zorbel::Onboarding {

/// Waits for the magic link, takes the temporary password, and has the e-mail sent again.
class CheckYourInboxPresenter : public engine::Node {
    Q_OBJECT

public:
    // A click leads from Offered to Sending, then to Sent and after the cooldown back to Offered,
    // or to Failed.
    enum Resend { Offered, Sending, Sent, Failed };
    Q_ENUM(Resend)

    ZORBEL_PROPERTY(Zorbel::FormField*, passwordField)
    ZORBEL_PROPERTY(QString, email)
    ZORBEL_PROPERTY(bool, canRequest, true)
    ZORBEL_PROPERTY(bool, loggedIn)
    ZORBEL_PROPERTY(Resend, resend, Offered)

Q_SIGNALS:
    void loginClicked();
    void sendAgainClicked();
    void backClicked();

private:
    static constexpr float kCooldownSeconds = 30;

    void Install(di::Container& container) override {
        container.Bind<ErrorPopupHandler>(this);
        NewAccountSetupInstaller(container);
        CheckYourInboxInstaller(container);
    }

    void Created() override {
        email.Set(controller_->Email());
        Follow(canRequest, controller_->CanRequest());
        Follow(loggedIn, controller_->IsLoggedIn());
        controller_->RequestError().Subscribe(Life(), [this] { resend.Set(Failed); });
        On(&CheckYourInboxPresenter::loginClicked, [this] { LogIn(); });
        On(&CheckYourInboxPresenter::sendAgainClicked, [this] { SendAgain(); });
        On(&CheckYourInboxPresenter::backClicked, [this] { controller_->GoBackToLogin(); });
    }

    void LogIn() {
        // After a login the password is spent, so the same button only repeats the sync and the
        // field is not checked.
        if (loggedIn())
            controller_->RetrySync();
        else if (passwordField()->Require(PasswordChecker::IsValidPassword(passwordField()->text())))
            controller_->LoginWithTemporaryPassword(passwordField()->text());
    }

    void SendAgain() {
        resend.Set(Sending);
        // Runs only on success, so the 30 seconds count from the moment the request was answered,
        // not from the click. After a failure no cooldown starts, and Failed stands.
        controller_->RequestMagicLink().Subscribe(Life(), [this] {
            resend.Set(Sent);
            After(kCooldownSeconds, [this] { resend.Set(Offered); });
        });
    }

    engine::Injected<ICheckYourInboxController> controller_{this};
};
ZORBEL_QML_TYPE(CheckYourInboxPresenter);

} // namespace Zorbel::Onboarding

#include "CheckYourInboxScreen.moc"
