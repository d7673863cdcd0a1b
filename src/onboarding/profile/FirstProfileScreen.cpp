/*
 * Collects the first child's name, colour and birthday and keeps them in the onboarding state
 * until an account is made. A click on create checks the fields, asks for a guardian's consent if
 * the birthday calls for it, then records the profile and moves to the next screen. Two decorators
 * add analytics: one around the screen's controller, one around the shared profile rules. The
 * canCreate flag holds off further clicks from the moment the form is accepted.
 */
#include "core/navigation/NavigationRoot.h"
#include "core/popups/PopupFactory.h"
#include "core/profiles/ProfileControllers.h"
#include "onboarding/flow/OnboardingAnalytics.h"
#include "onboarding/flow/OnboardingControllerState.h"
#include "onboarding/flow/OnboardingNavigation.h"
#include "ui/colors/FavoriteColorInput.h"
#include "ui/forms/Fields.h"
#include "ui/pickers/BirthdayField.h"

namespace Zorbel::Onboarding {

/// Keeps the child's details for the account that is yet to be made.
class IProfileCreationScreenController {
public:
    virtual ~IProfileCreationScreenController() = default;
    virtual void GoToPreviousScreen() = 0;
    virtual void RequestProfileCreation(const QString& name, const QString& color, std::optional<QDate> birthday) = 0;
};

namespace {

using enum OnboardingAnalyticsEvent;

class ProfileCreationScreenController : public IProfileCreationScreenController {
public:
    ProfileCreationScreenController(OnboardingStateMachine& screens, OnboardingControllerState& state)
        : screens_(screens), state_(state) {}

    void GoToPreviousScreen() override { screens_.HandleEvent(OnboardingEvents::Back); }
    void RequestProfileCreation(const QString& name, const QString& color, std::optional<QDate> birthday) override {
        // Recorded before the event goes out, so that the details are in the shared state by the
        // time the next screen opens.
        state_.RecordProfile(name, color, birthday);
        // The form's button stays disabled, so this is sent only once.
        screens_.ForceEvent(OnboardingEvents::Next);
    }

private:
    OnboardingStateMachine& screens_;
    OnboardingControllerState& state_;
};

// Logs the destination before the move itself. The create event therefore stands for a form that
// passed its checks and, where needed, got consent.
class ProfileCreationScreenAnalyticsDecorator : public IProfileCreationScreenController {
public:
    ProfileCreationScreenAnalyticsDecorator(IProfileCreationScreenController& controller,
                                            OnboardingAnalytics& analytics)
        : controller_(controller), analytics_(analytics) {}

    void GoToPreviousScreen() override {
        analytics_.LogEvent(ScreenEngagement_GoBackToWelcome);
        controller_.GoToPreviousScreen();
    }
    void RequestProfileCreation(const QString& name, const QString& color, std::optional<QDate> birthday) override {
        analytics_.LogEvent(ScreenEngagement_GoToParentalZonePage);
        controller_.RequestProfileCreation(name, color, birthday);
    }

private:
    IProfileCreationScreenController& controller_;
    OnboardingAnalytics& analytics_;
};

// Wraps the rules rather than the screen, so that the consent question can be logged where it is
// answered. The other calls go straight through.
class ProfileCreationAnalyticsDecorator : public IProfileCreationController {
public:
    ProfileCreationAnalyticsDecorator(IProfileCreationController& controller, OnboardingAnalytics& analytics)
        : controller_(controller), analytics_(analytics) {}

    bool CheckName(const QString& fieldText) const override { return controller_.CheckName(fieldText); }
    bool CheckBirthday(std::optional<QDate> birthday) const override { return controller_.CheckBirthday(birthday); }
    // More than a query: a true answer also logs that the consent popup is asked for. Call it once
    // for each accepted form, as CheckForm() does, or the popup is counted twice.
    bool CheckConsentRequired(std::optional<QDate> birthday) const override {
        const bool required = controller_.CheckConsentRequired(birthday);
        if (required)
            analytics_.LogEvent(ScreenEngagement_AskConsentPopup);
        return required;
    }
    // The birthday comes before the colour here, the reverse of RequestProfileCreation().
    rx::Observable<Vantrel::ProfilePtr> CreateProfile(const QString& name, std::optional<QDate> birthday,
                                                      const QString& color) override {
        return controller_.CreateProfile(name, birthday, color);
    }

private:
    IProfileCreationController& controller_;
    OnboardingAnalytics& analytics_;
};

} // namespace

/// The form for the first child: name, favourite colour and birthday.
class FirstProfilePresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::FormField*, nameField)
    ZORBEL_PROPERTY(Zorbel::FavoriteColorInput*, colorInput)
    ZORBEL_PROPERTY(Zorbel::BirthdayField*, birthdayField)
    ZORBEL_PROPERTY(bool, canCreate, true)

Q_SIGNALS:
    void createClicked();
    void backClicked();

private:
    void Install(di::Container& container) override {
        container.Bind<ProfileCreationScreenController>().As<IProfileCreationScreenController>();
        container.Decorate<IProfileCreationScreenController, ProfileCreationScreenAnalyticsDecorator>();
        // This installer does not bind IProfileCreationController itself; the decorator goes
        // around the one provided from elsewhere, and rules_ then resolves to the decorated
        // version.
        container.Decorate<IProfileCreationController, ProfileCreationAnalyticsDecorator>();
    }

    void Created() override {
        On(&FirstProfilePresenter::createClicked, [this] { CheckForm(); });
        On(&FirstProfilePresenter::backClicked, [this] { controller_->GoToPreviousScreen(); });
    }

    // Gives nullopt while no date is chosen, and otherwise drops the time of day. Whether a
    // missing birthday is acceptable is left to CheckBirthday().
    std::optional<QDate> Birthday() const {
        const auto& chosen = birthdayField()->Birthday();
        return chosen ? std::optional(chosen->date()) : std::nullopt;
    }

    void CheckForm() {
        // Ignores clicks while a popup or submission is under way, and while the navigation is
        // between screens.
        if (!canCreate() || navigation_->IsChanging())
            return;
        // The name comes first and || stops at the first failure, so the birthday field is not
        // checked until the name passes.
        if (!nameField()->Require(rules_->CheckName(nameField()->text())) ||
            !birthdayField()->Require(rules_->CheckBirthday(Birthday())))
            return;

        // Set before the popup opens, so that a second click cannot open another or submit twice.
        // Cancelling the popup is what sets it back; after Submit() it stays false.
        canCreate.Set(false);
        if (rules_->CheckConsentRequired(Birthday()))
            AskConsent();
        else
            Submit();
    }

    // Confirming goes on to Submit(), which reads the fields at that moment. Cancelling leaves
    // them as they are and enables the button again, so the birthday can be corrected.
    void AskConsent() {
        popups_
            ->Create<Vantrel::DoubleChoicePopup>("onboarding/profile/GuardianConsentPopup.qml", this,
                                                 analytics_->GetEvent(ScreenEngagement_AskConsentPopupConfirm),
                                                 analytics_->GetEvent(ScreenEngagement_AskConsentPopupCancel))
            .Setup([this] { Submit(); }, [this] { canCreate.Set(true); });
    }

    void Submit() {
        // Outer spaces are dropped here, so a name typed as " Lea " is recorded as "Lea". The
        // colour is recorded as the word for the current choice.
        controller_->RequestProfileCreation(nameField()->text().trimmed(),
                                            ColorWord(colorInput()->CurrentColor().Value()), Birthday());
    }

    engine::Injected<IProfileCreationScreenController> controller_{this};
    engine::Injected<IProfileCreationController> rules_{this};
    engine::Injected<NavigationRoot> navigation_{this};
    engine::Injected<IPopupFactory> popups_{this};
    engine::Injected<OnboardingAnalytics> analytics_{this};
};
ZORBEL_QML_TYPE(FirstProfilePresenter);

} // namespace Zorbel::Onboarding

#include "FirstProfileScreen.moc"
