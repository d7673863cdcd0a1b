/*
 * Signs a user up with a phone number and a code received by SMS. The presenter takes both from
 * the form and calls the controller, which a decorator wraps to log sign-ups and screen changes.
 * The controller records the number and code in the onboarding state, sends the request through a
 * gate and moves on when it succeeds. What is recorded, along with the remaining count-down, lets
 * the login screen carry on from there.
 */
#include "backend/session/IAccountConnectionService.h"
#include "foundation/localization/LocaleManagers.h"
#include "onboarding/account/AccountPresenters.h"
#include "onboarding/account/ErrorPopupHandler.h"
#include "onboarding/account/NewAccountSetup.h"
#include "onboarding/account/RequestGate.h"
#include "onboarding/flow/OnboardingControllerState.h"
#include "onboarding/sms/SMSCodeForm.h"

namespace Zorbel::Onboarding {

/// Makes an account from a phone number and the code sent to it. Its streams never fail: a failure becomes a popup.
class ISMSAccountCreationScreenController {
public:
    virtual ~ISMSAccountCreationScreenController() = default;
    virtual const rx::ReadOnlyReactiveProperty<bool>& CanRequest() const = 0;
    virtual rx::Observable<> SendSMS(const QString& phoneNumber) = 0;
    virtual rx::Observable<> RequestAccountCreation(const QString& phoneNumber, const QString& validationCode) = 0;
    virtual void SwitchToLogin(const QString& phoneNumber, const QString& temporaryCode, float timer) = 0;
    /// Keeps the rest of the count-down for the login screen.
    virtual void RecordTimer(float time) = 0;
    virtual void GoToPreviousScreen() = 0;
};

namespace {

using enum OnboardingAnalyticsEvent;

class SMSAccountCreationScreenController : public ISMSAccountCreationScreenController {
public:
    SMSAccountCreationScreenController(OnboardingControllerState& state, Vantrel::IAccountConnectionService& connection,
                                       OnboardingStateMachine& screens, const Vantrel::SystemLocaleInfoProvider& locale,
                                       ErrorPopupHandler& errors, NewAccountSetup& setup)
        : state_(state), connection_(connection), screens_(screens), locale_(locale), errors_(errors), setup_(setup) {}

    // The gate is shared by the code request and the account request, so the one property speaks
    // for both.
    const rx::ReadOnlyReactiveProperty<bool>& CanRequest() const override { return gate_.CanRequest(); }
    rx::Observable<> SendSMS(const QString& phoneNumber) override {
        return Guard(connection_.RequestSMSCode(phoneNumber));
    }

    rx::Observable<> RequestAccountCreation(const QString& phoneNumber, const QString& validationCode) override {
        // Closed when the method is called, before the returned stream is subscribed to, so the
        // button is already off while the request is being put together.
        gate_.Close();
        // Recorded before the outcome is known, so that after a failure the login can be offered
        // the same number and code.
        Record(phoneNumber, validationCode);
        // Binds the details of this kind of sign-up, leaving NewAccountSetup to supply the setUp
        // part. The name and birthday come from the profile recorded earlier in the onboarding.
        const auto create = [&](const NewAccountSetup::SetUp& setUp) {
            return connection_.CreateSMSAccount(state_.profileName, phoneNumber, validationCode,
                                                locale_.GetSystemRegion(), state_.birthday, setUp);
        };
        // Describes the attempt by number and code. The error handler keeps its own copy, as it
        // runs after this method has returned, and asks MayHaveMade() about that very attempt.
        const SignUpRequest request{.identifier = phoneNumber, .code = validationCode, .sendsBirthday = true};
        // Next is sent from inside the guarded stream when the account arrives, so a failed
        // request shows its popup and leaves the user on this screen.
        return gate_.Guard(setup_.Create(create, request).Do([this] { screens_.ForceEvent(OnboardingEvents::Next); }),
                           [this, request](const rx::Error& error) {
                               // A request can fail here although the account was made. If code
                               // 1234 may have been used up that way, the recorded code is emptied
                               // and the popup is told so; if not, 1234 stays recorded for the
                               // login.
                               const bool codeMayBeSpent = setup_.MayHaveMade(request.identifier, request.code);
                               // Then the login needs a new one.
                               if (codeMayBeSpent)
                                   state_.temporaryCode.clear();
                               errors_.ShowSignUpFailure(NameSMSError(error), codeMayBeSpent);
                           });
    }

    void SwitchToLogin(const QString& phoneNumber, const QString& temporaryCode, float timer) override {
        // Number, code and timer are stored before the event, since the login screen takes them
        // from the shared state.
        Record(phoneNumber, temporaryCode);
        RecordTimer(timer);
        screens_.HandleEvent(OnboardingEvents::GoToLogin);
    }
    // Whole seconds are kept and the fraction is cut off: 42.9 becomes 42.
    void RecordTimer(float time) override { state_.remainingTime = static_cast<int>(time); }
    void GoToPreviousScreen() override { screens_.HandleEvent(OnboardingEvents::Back); }

private:
    void Record(const QString& phoneNumber, const QString& code) {
        state_.RecordPhoneNumber(phoneNumber);
        state_.temporaryCode = code;
    }
    // For requests that use up no code: the failure is named and shown, with nothing to clear from
    // the state.
    rx::Observable<> Guard(const rx::Observable<>& request) {
        return gate_.Guard(request, [this](const rx::Error& error) { errors_.ShowSignUpFailure(NameSMSError(error)); });
    }

    OnboardingControllerState& state_;
    Vantrel::IAccountConnectionService& connection_;
    OnboardingStateMachine& screens_;
    const Vantrel::SystemLocaleInfoProvider& locale_;
    ErrorPopupHandler& errors_;
    NewAccountSetup& setup_;
    RequestGate gate_;
};

// Logs sign-ups, the switch to login and going back; sending a code and recording the timer pass
// through unlogged.
class SMSAccountCreationScreenAnalyticsDecorator : public ISMSAccountCreationScreenController {
public:
    SMSAccountCreationScreenAnalyticsDecorator(ISMSAccountCreationScreenController& controller,
                                               OnboardingAnalytics& analytics)
        : controller_(controller), analytics_(analytics) {}

    const rx::ReadOnlyReactiveProperty<bool>& CanRequest() const override { return controller_.CanRequest(); }
    rx::Observable<> SendSMS(const QString& phoneNumber) override { return controller_.SendSMS(phoneNumber); }
    rx::Observable<> RequestAccountCreation(const QString& phoneNumber, const QString& validationCode) override {
        // Logged when the request is made, so failed attempts count as well.
        analytics_.LogEvent(ScreenEngagement_SignUp);
        return controller_.RequestAccountCreation(phoneNumber, validationCode);
    }
    void SwitchToLogin(const QString& phoneNumber, const QString& temporaryCode, float timer) override {
        analytics_.LogEvent(ScreenEngagement_GoToLoginBeforeSigningUp);
        controller_.SwitchToLogin(phoneNumber, temporaryCode, timer);
    }
    void RecordTimer(float time) override { controller_.RecordTimer(time); }
    void GoToPreviousScreen() override {
        analytics_.LogEvent(ScreenEngagement_GoBackToBrushSelection);
        controller_.GoToPreviousScreen();
    }

private:
    ISMSAccountCreationScreenController& controller_;
    OnboardingAnalytics& analytics_;
};

} // namespace

class SMSAccountCreationScreenPresenter : public AbstractAccountCreationPresenter {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::Onboarding::SMSCodeForm*, form)

    void Install(di::Container& container) override {
        // The base's bindings come first, then the controller, then the decorator that wraps it.
        // The presenter thus calls the decorated controller.
        AbstractAccountCreationPresenter::Install(container);
        container.Bind<SMSAccountCreationScreenController>().As<ISMSAccountCreationScreenController>();
        container.Decorate<ISMSAccountCreationScreenController, SMSAccountCreationScreenAnalyticsDecorator>();
    }
    void Created() override {
        Follow(canRequest, controller_->CanRequest());
        On(&AbstractAccountCreationPresenter::backClicked, [this] { controller_->GoToPreviousScreen(); });
    }
    void Start() override {
        // The form gets a callback for sending the code and the injected number to start with, so
        // it needs no knowledge of the controller.
        form()->Setup([this](const QString& number) { return controller_->SendSMS(number); }, *phoneNumber_);
    }

    void CreateAccount() override {
        // A form that fails its check stops here, before the timer is recorded or anything is
        // sent.
        if (!form()->Check())
            return;
        // Saved before the request, because a failure may lead to the login screen, which
        // continues the count-down.
        controller_->RecordTimer(form()->RemainingDuration());
        // No handlers are needed: success has moved the machine on and failure has shown a popup
        // inside the controller. Life() ties the subscription to this node.
        controller_->RequestAccountCreation(form()->PhoneNumber(), form()->Code()).Subscribe(Life());
    }
    void GoToLoginPage() override {
        // The form is not checked here, so a number or code that is still incomplete is carried
        // over as typed.
        controller_->SwitchToLogin(form()->PhoneNumber(), form()->Code(), form()->RemainingDuration());
    }

    engine::Injected<ISMSAccountCreationScreenController> controller_{this};
    engine::Injected<QString> phoneNumber_{this, InjectionID::PhoneNumber};
};
ZORBEL_QML_TYPE(SMSAccountCreationScreenPresenter);

} // namespace Zorbel::Onboarding

#include "SMSAccountCreationScreen.moc"
