/*
 * Lets a returning user ask for a magic link by e-mail. The presenter checks the typed address and
 * hands it to the controller interface, behind which the analytics decorator logs the act and
 * passes it on. The controller records the address in the shared onboarding state, runs the
 * request through its gate and moves to the inbox screen once the link is sent. Because the
 * address lives in that state, it is there again when this screen is next made.
 */
#include "backend/session/IAccountConnectionService.h"
#include "onboarding/account/AccountPresenters.h"
#include "onboarding/account/Checkers.h"
#include "onboarding/account/ErrorPopupHandler.h"
#include "onboarding/account/RequestGate.h"
#include "onboarding/flow/OnboardingControllerState.h"
#include "ui/forms/Fields.h"

namespace Zorbel::Onboarding {

/// Has a magic link sent. Its stream never fails: a failure becomes a popup.
class IEmailLoginScreenController {
public:
    virtual ~IEmailLoginScreenController() = default;
    virtual const rx::ReadOnlyReactiveProperty<bool>& CanRequest() const = 0;
    virtual rx::Observable<> Login(const QString& email) = 0;
    virtual void SwitchToSignup(const QString& email) = 0;
};

namespace {

using enum OnboardingAnalyticsEvent;

class EmailLoginScreenController : public IEmailLoginScreenController {
public:
    EmailLoginScreenController(Vantrel::IAccountConnectionService& connection, OnboardingStateMachine& screens,
                               ErrorPopupHandler& errors, OnboardingControllerState& state)
        : connection_(connection), screens_(screens), errors_(errors), state_(state) {}

    const rx::ReadOnlyReactiveProperty<bool>& CanRequest() const override { return gate_.CanRequest(); }

    rx::Observable<> Login(const QString& email) override {
        gate_.Close();
        // Recorded when the call is made, not when the answer comes, so the address is kept even
        // if the request fails.
        state_.RecordEmail(email);
        // The screen change hangs on the request itself, so a failure goes to the error handler
        // and the login screen stays.
        return gate_.Guard(connection_.RequestMagicLink(email).Do([this] { OnMagicLinkSent(); }),
                           [this](const rx::Error& error) { errors_.ShowLoginFailure(error); });
    }

    void SwitchToSignup(const QString& email) override {
        state_.RecordEmail(email);
        // The graph has no direct way from Login to account creation: this event leads to Welcome,
        // and the sign-up starts there.
        screens_.HandleEvent(OnboardingEvents::GoBackToWelcome);
    }

private:
    void OnMagicLinkSent() { screens_.ForceEvent(OnboardingEvents::GoToCheckInbox); }

    Vantrel::IAccountConnectionService& connection_;
    OnboardingStateMachine& screens_;
    ErrorPopupHandler& errors_;
    OnboardingControllerState& state_;
    RequestGate gate_;
};

class EmailLoginScreenAnalyticsDecorator : public IEmailLoginScreenController {
public:
    EmailLoginScreenAnalyticsDecorator(IEmailLoginScreenController& controller, OnboardingAnalytics& analytics)
        : controller_(controller), analytics_(analytics) {}

    const rx::ReadOnlyReactiveProperty<bool>& CanRequest() const override { return controller_.CanRequest(); }
    rx::Observable<> Login(const QString& email) override {
        // Logged before the request is made, so it counts attempts, not links that were sent.
        analytics_.LogEvent(ScreenEngagement_Login);
        return controller_.Login(email);
    }
    void SwitchToSignup(const QString& email) override {
        analytics_.LogEvent(ScreenEngagement_GoToGetStartedBeforeLogingIn);
        controller_.SwitchToSignup(email);
    }

private:
    IEmailLoginScreenController& controller_;
    OnboardingAnalytics& analytics_;
};

} // namespace

class EmailLoginScreenPresenter : public AbstractLoginPresenter {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::FormField*, emailField)

    void Install(di::Container& container) override {
        AbstractLoginPresenter::Install(container);
        container.Bind<EmailLoginScreenController>().As<IEmailLoginScreenController>();
        // Needs the binding above to wrap; from then on the presenter's controller is the
        // decorator, which holds the real one.
        container.Decorate<IEmailLoginScreenController, EmailLoginScreenAnalyticsDecorator>();
    }
    void Created() override {
        // Shows the address again after, for instance, going back from the inbox screen.
        emailField()->text.Set(*recordedEmail_);
        Follow(canRequest, controller_->CanRequest());
    }

    void Login() override {
        const QString email = EmailChecker::TypedEmail(emailField()->text());
        // A malformed address ends here: nothing is logged, recorded or sent.
        if (emailField()->Require(EmailChecker::EmailSyntaxChecking(email)))
            controller_->Login(email).Subscribe(Life());
    }
    // Unlike Login, this does not run the syntax check, so a half-typed address is carried over
    // too.
    void GoToSignupFlow() override { controller_->SwitchToSignup(EmailChecker::TypedEmail(emailField()->text())); }

    engine::Injected<IEmailLoginScreenController> controller_{this};
    engine::Injected<QString> recordedEmail_{this, InjectionID::Email};
};
ZORBEL_QML_TYPE(EmailLoginScreenPresenter);

} // namespace Zorbel::Onboarding

#include "EmailLoginScreen.moc"
