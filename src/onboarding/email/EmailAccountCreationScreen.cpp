/*
 * Takes an e-mail address through sign-up: the presenter checks the form, a decorator logs the
 * step, and the controller has the account made and moves the flow on. The old and the new form
 * share one presenter, and a toggle read at creation decides which checks apply. The address is
 * recorded before the request and before a switch to the login. Two separate flags hold the form
 * back: canRequest follows the controller's gate, and canCreate tells whether the new form's two
 * address fields can be submitted.
 */
#include "backend/session/IAccountConnectionService.h"
#include "foundation/localization/LocaleManagers.h"
#include "foundation/preferences/Toggles.h"
#include "foundation/text/TextBindings.h"
#include "onboarding/account/AccountPresenters.h"
#include "onboarding/account/Checkers.h"
#include "onboarding/account/ErrorPopupHandler.h"
#include "onboarding/account/NewAccountSetup.h"
#include "onboarding/account/RequestGate.h"
#include "onboarding/flow/OnboardingControllerState.h"
#include "ui/forms/Fields.h"

namespace Zorbel::Onboarding {

/// Makes an account from an e-mail address alone. Its stream never fails: a failure becomes a popup.
class IEmailAccountCreationScreenController {
public:
    virtual ~IEmailAccountCreationScreenController() = default;
    // Goes false with a request and comes back when that fails or ends without an answer. After a
    // success it stays false, as the flow is leaving the screen.
    virtual const rx::ReadOnlyReactiveProperty<bool>& CanRequest() const = 0;
    // The gate closes at the call itself, but only the returned stream can open it again, so a
    // caller has to subscribe to it.
    virtual rx::Observable<> RequestAccountCreation(const QString& email, bool commercialMailAgreement) = 0;
    virtual void OnCommercialMailAgreementToggleValueChanged(bool value) = 0;
    virtual void SwitchToLogin(const QString& email) = 0;
    virtual void GoToPreviousScreen() = 0;
};

namespace {

using enum OnboardingAnalyticsEvent;

class EmailAccountCreationScreenController : public IEmailAccountCreationScreenController {
public:
    EmailAccountCreationScreenController(Vantrel::IAccountConnectionService& connection,
                                         OnboardingStateMachine& screens, ErrorPopupHandler& errors,
                                         const Vantrel::SystemLocaleInfoProvider& locale,
                                         OnboardingControllerState& state, NewAccountSetup& setup)
        : connection_(connection), screens_(screens), errors_(errors), locale_(locale), state_(state), setup_(setup) {}

    const rx::ReadOnlyReactiveProperty<bool>& CanRequest() const override { return gate_.CanRequest(); }

    rx::Observable<> RequestAccountCreation(const QString& email, bool commercialMailAgreement) override {
        constexpr int kNoAge = 0;
        gate_.Close();
        // Recorded before the request goes out, so the address is kept even if the sign-up fails.
        state_.RecordEmail(email);
        const auto create = [&](const NewAccountSetup::SetUp& setUp) {
            return connection_.CreateEmailAccount(state_.profileName, email, kNoAge, locale_.GetSystemRegion(), true,
                                                  email, commercialMailAgreement, setUp);
        };
        // The step to the next screen hangs on a value from the sign-up. With an account the
        // device could not keep, the stream ends empty: no step is taken, and Guard opens the gate
        // for another try. An error skips the step too and ends in the popup.
        return gate_.Guard(
            setup_.Create(create, {.identifier = email}).Do([this] { screens_.ForceEvent(OnboardingEvents::Next); }),
            [this](const rx::Error& error) { errors_.ShowSignUpFailure(error); });
    }

    // Nothing to do here, because the choice travels with the request as commercialMailAgreement.
    // The call exists for the decorator, which logs each change of the box.
    void OnCommercialMailAgreementToggleValueChanged(bool) override {}
    void SwitchToLogin(const QString& email) override {
        // The address must be in the state before the flow moves, or the screen that follows could
        // start without it.
        state_.RecordEmail(email);
        screens_.HandleEvent(OnboardingEvents::GoToLogin);
    }
    void GoToPreviousScreen() override { screens_.HandleEvent(OnboardingEvents::Back); }

private:
    Vantrel::IAccountConnectionService& connection_;
    OnboardingStateMachine& screens_;
    ErrorPopupHandler& errors_;
    const Vantrel::SystemLocaleInfoProvider& locale_;
    OnboardingControllerState& state_;
    NewAccountSetup& setup_;
    RequestGate gate_;
};

// Logs before it forwards, so an event tells what the family asked for, not what came of it: a
// sign-up that fails is logged like one that succeeds, and a step back is logged even if the flow
// refuses it.
class EmailAccountCreationScreenAnalyticsDecorator : public IEmailAccountCreationScreenController {
public:
    EmailAccountCreationScreenAnalyticsDecorator(IEmailAccountCreationScreenController& controller,
                                                 OnboardingAnalytics& analytics)
        : controller_(controller), analytics_(analytics) {}

    const rx::ReadOnlyReactiveProperty<bool>& CanRequest() const override { return controller_.CanRequest(); }
    rx::Observable<> RequestAccountCreation(const QString& email, bool commercialMailAgreement) override {
        analytics_.LogEvent(ScreenEngagement_SignUp);
        return controller_.RequestAccountCreation(email, commercialMailAgreement);
    }
    void OnCommercialMailAgreementToggleValueChanged(bool value) override {
        analytics_.LogEvent(value ? CheckboxCheck_OptinCommercialNews : CheckboxCheck_OptoutCommercialNews);
        controller_.OnCommercialMailAgreementToggleValueChanged(value);
    }
    void SwitchToLogin(const QString& email) override {
        analytics_.LogEvent(ScreenEngagement_GoToLoginBeforeSigningUp);
        controller_.SwitchToLogin(email);
    }
    void GoToPreviousScreen() override {
        analytics_.LogEvent(ScreenEngagement_GoBackToBrushSelection);
        controller_.GoToPreviousScreen();
    }

private:
    IEmailAccountCreationScreenController& controller_;
    OnboardingAnalytics& analytics_;
};

} // namespace

/// The sign-up form. The new one has the address typed twice; the old one has boxes to tick.
class EmailAccountCreationScreenPresenter : public AbstractAccountCreationPresenter {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::FormField*, emailField)
    ZORBEL_PROPERTY(Zorbel::FormField*, confirmationField)
    ZORBEL_PROPERTY(Zorbel::Checkbox*, toggleTerm)
    ZORBEL_PROPERTY(Zorbel::Checkbox*, togglePolicy)
    ZORBEL_PROPERTY(Zorbel::Checkbox*, toggleCommercial)
    ZORBEL_PROPERTY(bool, newSignUp)
    ZORBEL_PROPERTY(bool, canCreate, true)

    void Install(di::Container& container) override {
        AbstractAccountCreationPresenter::Install(container);
        // The presenter asks for the interface, so it gets the decorator with the controller
        // behind it.
        container.Bind<EmailAccountCreationScreenController>().As<IEmailAccountCreationScreenController>();
        container.Decorate<IEmailAccountCreationScreenController, EmailAccountCreationScreenAnalyticsDecorator>();
    }

    void Created() override {
        // Fills in the address recorded earlier, so that someone who comes back to this screen
        // need not type it again.
        emailField()->text.Set(*recordedEmail_);
        Follow(canRequest, controller_->CanRequest());
        On(&AbstractAccountCreationPresenter::backClicked, [this] { controller_->GoToPreviousScreen(); });
        On(toggleCommercial(), &Checkbox::checkedChanged,
           [this] { controller_->OnCommercialMailAgreementToggleValueChanged(toggleCommercial()->checked()); });

        newSignUp.Set(newSignUpToggle_->Enabled());
        // The old form stops here: its canCreate keeps the initial true, and its checks run when
        // the account is requested.
        if (!newSignUp())
            return;
        const auto typed = [](FormField* field) { return Vantrel::OnValueChangedAsObservable<QString>(*field); };
        const auto bothFilled = [](const QString& email, const QString& confirmation) {
            return !email.isEmpty() && !confirmation.isEmpty();
        };
        // An edit in either field takes back the mismatch mark and works out canCreate anew. With
        // the address filled and the confirmation empty it is false; with both filled it is true,
        // even if they differ, since they are compared only on submitting.
        rx::CombineLatest(typed(emailField()), typed(confirmationField()), bothFilled)
            .Subscribe(Life(), [this](bool filled) {
                confirmationField()->hasError.Set(false);
                canCreate.Set(filled);
            });
    }

    void CreateAccount() override {
        const QString email = EmailChecker::TypedEmail(emailField()->text());
        // Both texts go through TypedEmail before they are compared, so they are judged in the
        // same form. If they differ by one letter, the confirmation is marked, creation is blocked
        // until either field is edited, and the syntax is not checked yet.
        if (newSignUp() && email != EmailChecker::TypedEmail(confirmationField()->text())) {
            confirmationField()->hasError.Set(true);
            canCreate.Set(false);
            return;
        }

        // Everything that is amiss shakes at once.
        bool valid = emailField()->Require(EmailChecker::EmailSyntaxChecking(email));
        // The &= evaluates its right side even when valid is already false, which && would not.
        // With a bad address and two unticked boxes, Require runs three times and each field can
        // show its own error.
        if (!newSignUp()) {
            for (Checkbox* box : {toggleTerm(), togglePolicy()})
                valid &= box->Require(box->checked());
        }
        // The new form has no boxes, so it sends false for commercial mail without reading
        // toggleCommercial. The old form sends whatever is ticked, and that box, unlike the other
        // two, is not required.
        if (valid)
            controller_->RequestAccountCreation(email, !newSignUp() && toggleCommercial()->checked()).Subscribe(Life());
    }

    void GoToLoginPage() override { controller_->SwitchToLogin(EmailChecker::TypedEmail(emailField()->text())); }

    engine::Injected<IEmailAccountCreationScreenController> controller_{this};
    engine::Injected<Vantrel::NewSignUpToggle> newSignUpToggle_{this};
    engine::Injected<QString> recordedEmail_{this, InjectionID::Email};
};
ZORBEL_QML_TYPE(EmailAccountCreationScreenPresenter);

} // namespace Zorbel::Onboarding

#include "EmailAccountCreationScreen.moc"
