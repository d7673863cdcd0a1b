/*
 * Sends the clicks of the welcome screen through a logging decorator to a controller that moves
 * the onboarding state machine. When the screen starts, it also takes the pending sign-out notice
 * and may explain it in a popup, whose primary button uses the same login path as the screen's
 * own.
 */
#include "backend/session/SignOutNotice.h"
#include "core/popups/PopupFactory.h"
#include "onboarding/flow/OnboardingAnalytics.h"
#include "onboarding/flow/OnboardingNavigation.h"
#include "platform/engine/nodes/Node.h"

namespace Zorbel::Onboarding {

/// The fork between signing up and logging in.
class IWelcomeScreenController {
public:
    virtual ~IWelcomeScreenController() = default;
    virtual void GetStarted() = 0;
    virtual void Login() = 0;
};

namespace {

using enum OnboardingAnalyticsEvent;

// Only navigates. The logging lies in the decorator around it.
class WelcomeScreenController : public IWelcomeScreenController {
public:
    explicit WelcomeScreenController(OnboardingStateMachine& screens) : screens_(screens) {}

    void GetStarted() override { screens_.HandleEvent(OnboardingEvents::Next); }
    void Login() override { screens_.HandleEvent(OnboardingEvents::GoToLogin); }

private:
    OnboardingStateMachine& screens_;
};

// Wraps another controller of the same interface and logs each choice before passing it on, so the
// event is recorded before the state machine leaves the screen.
class WelcomeScreenAnalyticsDecorator : public IWelcomeScreenController {
public:
    WelcomeScreenAnalyticsDecorator(IWelcomeScreenController& controller, OnboardingAnalytics& analytics)
        : controller_(controller), analytics_(analytics) {}

    void GetStarted() override {
        analytics_.LogEvent(ScreenEngagement_GoToSignUp);
        controller_.GetStarted();
    }
    void Login() override {
        analytics_.LogEvent(ScreenEngagement_GoToLoginFromHome);
        controller_.Login();
    }

private:
    IWelcomeScreenController& controller_;
    OnboardingAnalytics& analytics_;
};

} // namespace

class WelcomeScreenPresenter : public engine::Node {
    Q_OBJECT

Q_SIGNALS:
    void getStartedClicked();
    void loginClicked();
    void pageChanged();

private:
    void Install(di::Container& container) override {
        container.Bind<WelcomeScreenController>().As<IWelcomeScreenController>();
        // Needs the binding above to wrap. Whoever injects `IWelcomeScreenController`, as the
        // presenter does, then gets the decorator. Injecting `WelcomeScreenController` itself
        // would go past the logging.
        container.Decorate<IWelcomeScreenController, WelcomeScreenAnalyticsDecorator>();
    }
    void Created() override {
        On(&WelcomeScreenPresenter::getStartedClicked, [this] { controller_->GetStarted(); });
        On(&WelcomeScreenPresenter::loginClicked, [this] { controller_->Login(); });
        // Turning a page leads nowhere, so it is logged here directly and does not pass through
        // the controller.
        On(&WelcomeScreenPresenter::pageChanged, [this] { analytics_->LogEvent(SliderSlide_WelcomeSlided); });
    }
    void Start() override {
        using enum Vantrel::SignOutNotice::Reason;
        // Taken once and kept, so that both checks below see the same value. At most one popup
        // appears, and none for any other value.
        const auto told = notice_->Take();
        // Else a family that the game signed out might well sign up again, and find nothing of theirs.
        if (told == SignedOut)
            popups_->Create<Vantrel::DoubleChoicePopup>("onboarding/welcome/SignedOutPopup.qml", this)
                .SetPrimary([this] { controller_->Login(); });
        // A deletion that ended while the family was away from it.
        if (told == AccountDeleted)
            popups_->Create("onboarding/welcome/AccountDeletedPopup.qml", this);
    }

    engine::Injected<IWelcomeScreenController> controller_{this};
    engine::Injected<OnboardingAnalytics> analytics_{this};
    engine::Injected<IPopupFactory> popups_{this};
    engine::Injected<Vantrel::SignOutNotice> notice_{this};
};
ZORBEL_QML_TYPE(WelcomeScreenPresenter);

} // namespace Zorbel::Onboarding

#include "WelcomeScreen.moc"
