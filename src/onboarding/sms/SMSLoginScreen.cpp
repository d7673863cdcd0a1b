/*
 * Logs a user in by phone number and SMS code, then synchronises and completes the onboarding. The
 * presenter hands its form a sender and forwards clicks to the controller interface, behind which
 * a decorator logs analytics before the real controller acts. The requests and the sync pass
 * through one shared gate, whose state reaches the view as canRequest. Failures of the two
 * requests are first renamed by NameSMSError and then shown as login failures.
 */
#include "backend/session/IAccountConnectionService.h"
#include "core/sync/SyncService.h"
#include "onboarding/account/AccountPresenters.h"
#include "onboarding/account/ErrorPopupHandler.h"
#include "onboarding/account/NewAccountSetup.h"
#include "onboarding/account/RequestGate.h"
#include "onboarding/flow/OnboardingControllerState.h"
#include "onboarding/sms/SMSCodeForm.h"

namespace Zorbel::Onboarding {

/// Logs in with a phone number and the code sent to it. Its streams never fail: a failure becomes a popup.
class ISMSLoginScreenController {
public:
    virtual ~ISMSLoginScreenController() = default;
    virtual const rx::ReadOnlyReactiveProperty<bool>& CanRequest() const = 0;
    virtual rx::Observable<> SendSMS(const QString& phoneNumber) = 0;
    /// The onboarding ends once the sync after the login has ended, which costs the login nothing.
    virtual rx::Observable<> Login(const QString& phoneNumber, const QString& validationCode) = 0;
    virtual void SwitchToSignup(const QString& phoneNumber) = 0;
};

namespace {

using enum OnboardingAnalyticsEvent;

class SMSLoginScreenController : public ISMSLoginScreenController {
public:
    SMSLoginScreenController(ISyncService& sync, Vantrel::IAccountConnectionService& connection,
                             OnboardingStateMachine& screens, ErrorPopupHandler& errors,
                             OnboardingControllerState& state, NewAccountSetup& setup)
        : sync_(sync), connection_(connection), screens_(screens), errors_(errors), state_(state), setup_(setup) {}

    const rx::ReadOnlyReactiveProperty<bool>& CanRequest() const override { return gate_.CanRequest(); }

    // Closes the gate for the duration of the request and opens it again when the request emits,
    // since the user still has to log in from this screen with the code.
    rx::Observable<> SendSMS(const QString& phoneNumber) override {
        gate_.Close();
        return Guard(connection_.RequestSMSCode(phoneNumber)).Do([this] { gate_.Open(); });
    }

    rx::Observable<> Login(const QString& phoneNumber, const QString& validationCode) override {
        gate_.Close();
        // Recorded before the request starts, so the number is kept even if the login then fails.
        state_.RecordPhoneNumber(phoneNumber);
        // The steps are chained: the sync starts when the login emits, and the onboarding is
        // completed when the sync emits. The inner lambda captures the number and the code by
        // value, so it does not depend on the caller's strings still existing when it runs.
        return Guard(setup_.LogIn([=, this](const NewAccountSetup::SetUp& setUp) {
                   return connection_.LoginWithSMSCode(phoneNumber, validationCode, setUp);
               }))
            .SelectMany([this] { return Synchronise(); })
            .Do([this] { screens_.ForceEvent(OnboardingEvents::CompleteOnboarding); });
    }

    void SwitchToSignup(const QString& phoneNumber) override {
        // The number is stored before the screen changes, so that the state already holds it when
        // the welcome screen opens.
        state_.RecordPhoneNumber(phoneNumber);
        screens_.HandleEvent(OnboardingEvents::GoBackToWelcome);
    }

private:
    rx::Observable<> Guard(const rx::Observable<>& request) {
        // Shared by SendSMS and Login, so a 400 without an error ID is reported as a wrong code in
        // both, and one with an unknown ID as a wrong number.
        return gate_.Guard(request, [this](const rx::Error& error) { errors_.ShowLoginFailure(NameSMSError(error)); });
    }

    /// The sync leaves what it could not fetch to the next one: it fails only if the login has ended meanwhile.
    rx::Observable<> Synchronise() {
        // Goes through the same gate but reports with ShowFailure, as the login itself has
        // succeeded by then.
        return gate_.Guard(sync_.SyncProgressAndBrushings(),
                           [this](const rx::Error& error) { errors_.ShowFailure(error); });
    }

    ISyncService& sync_;
    Vantrel::IAccountConnectionService& connection_;
    OnboardingStateMachine& screens_;
    ErrorPopupHandler& errors_;
    OnboardingControllerState& state_;
    NewAccountSetup& setup_;
    RequestGate gate_;
};

// Adds analytics to two of the calls and passes the others straight through.
class SMSLoginScreenAnalyticsDecorator : public ISMSLoginScreenController {
public:
    SMSLoginScreenAnalyticsDecorator(ISMSLoginScreenController& controller, OnboardingAnalytics& analytics)
        : controller_(controller), analytics_(analytics) {}

    const rx::ReadOnlyReactiveProperty<bool>& CanRequest() const override { return controller_.CanRequest(); }
    rx::Observable<> SendSMS(const QString& phoneNumber) override { return controller_.SendSMS(phoneNumber); }
    rx::Observable<> Login(const QString& phoneNumber, const QString& validationCode) override {
        // Logged before the request, so it counts attempts to log in and not successes.
        analytics_.LogEvent(ScreenEngagement_Login);
        return controller_.Login(phoneNumber, validationCode);
    }
    void SwitchToSignup(const QString& phoneNumber) override {
        analytics_.LogEvent(ScreenEngagement_GoToGetStartedBeforeLogingIn);
        controller_.SwitchToSignup(phoneNumber);
    }

private:
    ISMSLoginScreenController& controller_;
    OnboardingAnalytics& analytics_;
};

} // namespace

class SMSLoginScreenPresenter : public AbstractLoginPresenter {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::Onboarding::SMSCodeForm*, form)

    void Install(di::Container& container) override {
        AbstractLoginPresenter::Install(container);
        // The order matters: the decorator wraps the binding made just before it, and controller_
        // then receives the decorated controller.
        container.Bind<SMSLoginScreenController>().As<ISMSLoginScreenController>();
        container.Decorate<ISMSLoginScreenController, SMSLoginScreenAnalyticsDecorator>();
    }
    void Created() override { Follow(canRequest, controller_->CanRequest()); }
    void Start() override {
        // The sender goes through controller_, so the form needs no knowledge of the backend. The
        // injected number, code and remaining wait let the form open already filled in.
        form()->Setup([this](const QString& number) { return controller_->SendSMS(number); }, *phoneNumber_,
                      *temporaryCode_, *remainingTime_);
    }

    void Login() override {
        // Nothing is sent unless both fields pass. PhoneNumber() is then the same normalised value
        // that Check has just tested, not the raw text of the field.
        if (form()->Check())
            controller_->Login(form()->PhoneNumber(), form()->Code()).Subscribe(Life());
    }
    // Skips Check on purpose of navigation: whatever number has been typed so far is carried
    // along, even an incomplete one.
    void GoToSignupFlow() override { controller_->SwitchToSignup(form()->PhoneNumber()); }

    engine::Injected<ISMSLoginScreenController> controller_{this};
    // The IDs tell the injected values apart, as two of them share the type QString.
    engine::Injected<QString> phoneNumber_{this, InjectionID::PhoneNumber};
    engine::Injected<QString> temporaryCode_{this, InjectionID::TemporaryCode};
    engine::Injected<int> remainingTime_{this, InjectionID::RemainingTime};
};
ZORBEL_QML_TYPE(SMSLoginScreenPresenter);

} // namespace Zorbel::Onboarding

#include "SMSLoginScreen.moc"
