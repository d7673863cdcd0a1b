/*
 * Holds back the sign-up until a multiplication is solved. The checker streams its answers to the
 * controller, which on a right one announces the pass and then moves to the profile screen. The
 * analytics decorator listens for that announcement, while the presenter itself handles only the
 * back click.
 */
#include "onboarding/flow/OnboardingAnalytics.h"
#include "onboarding/flow/OnboardingNavigation.h"
#include "platform/engine/nodes/Node.h"
#include "platform/rx/Subject.h"
#include "ui/gate/MultiplicationChecker.h"

namespace Zorbel::Onboarding {

/// Lets whoever can multiply go on to sign up.
class ICalculationCheckController {
public:
    virtual ~ICalculationCheckController() = default;
    virtual void GoToPreviousScreen() = 0;
    virtual rx::Observable<> CalculationCheckPassed() const = 0;
};

namespace {

using enum OnboardingAnalyticsEvent;

class CalculationCheckController : public ICalculationCheckController {
public:
    CalculationCheckController(OnboardingStateMachine& screens, IMultiplicationCheckerController& checker)
        : screens_(screens) {
        checker.AnswerStream().Subscribe(life_, [this](bool right) {
            // A wrong answer changes nothing here: the screen stays and the subscription waits for
            // the next one.
            if (!right)
                return;
            // Announced before the event is handled, so the pass is logged ahead of the screen
            // change that it causes.
            passed_.OnNext({});
            screens_.HandleEvent(OnboardingEvents::GoToProfileCreation);
        });
    }

    void GoToPreviousScreen() override { screens_.HandleEvent(OnboardingEvents::Back); }
    rx::Observable<> CalculationCheckPassed() const override { return passed_; }

private:
    OnboardingStateMachine& screens_;
    rx::Subject<> passed_;
    // Declared last and so destroyed first, which ends the subscription while the subject it feeds
    // still exists.
    rx::Lifetime life_;
};

class CalculationCheckAnalyticsDecorator : public ICalculationCheckController {
public:
    CalculationCheckAnalyticsDecorator(ICalculationCheckController& controller, OnboardingAnalytics& analytics)
        : controller_(controller), analytics_(analytics) {
        // A pass starts in the checker and not with a call from the presenter, so there is no
        // method to wrap; the decorator has to subscribe to log it.
        controller.CalculationCheckPassed().Subscribe(
            life_, [this] { analytics_.LogEvent(ScreenEngagement_GoToChildProfileCreation); });
    }

    void GoToPreviousScreen() override {
        analytics_.LogEvent(ScreenEngagement_GoBackToWelcome);
        controller_.GoToPreviousScreen();
    }
    rx::Observable<> CalculationCheckPassed() const override { return controller_.CalculationCheckPassed(); }

private:
    ICalculationCheckController& controller_;
    OnboardingAnalytics& analytics_;
    rx::Lifetime life_;
};

} // namespace

class CalculationCheckPresenter : public engine::Node {
    Q_OBJECT

Q_SIGNALS:
    void backClicked();

private:
    void Install(di::Container& container) override {
        // The controller's constructor takes the checker's controller, which has to be bound in
        // this container or above it.
        MultiplicationCheckerInstaller(container);
        container.Bind<CalculationCheckController>().As<ICalculationCheckController>();
        container.Decorate<ICalculationCheckController, CalculationCheckAnalyticsDecorator>();
    }
    void Created() override {
        On(&CalculationCheckPresenter::backClicked, [this] { controller_->GoToPreviousScreen(); });
    }

    engine::Injected<ICalculationCheckController> controller_{this};
};
ZORBEL_QML_TYPE(CalculationCheckPresenter);

} // namespace Zorbel::Onboarding

#include "CalculationCheckScreen.moc"
