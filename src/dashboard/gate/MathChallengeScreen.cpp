/*
 * Lets the parent past a multiplication question or sends them back after too many wrong answers.
 * The checker emits one bool for each answer. The controller counts the wrong ones, publishes the
 * outcome on a subject and then moves the state machine. The logging decorator listens to that
 * subject, because the controller navigates by itself and those moves do not pass through the
 * decorator.
 */
#include "dashboard/shell/ScreenController.h"
#include "dashboard/shell/ScreenPresenter.h"
#include "ui/gate/MultiplicationChecker.h"

namespace Zorbel::Dashboard {

/// The question that every visit must pass.
class IMathChallengeScreenController : public IParentalDashboardScreenController {
public:
    virtual void GoBackToHome() = 0;
    /// True at the right answer, false when too many were wrong.
    virtual rx::Observable<bool> MathChallengePassed() const = 0;
};

namespace {

using enum ParentalDashboardAnalyticsEvent;

class MathChallengeScreenController final : public ParentalDashboardScreenController<IMathChallengeScreenController> {
public:
    MathChallengeScreenController(DashboardStateMachine& machine, IMultiplicationCheckerController& checker)
        : ParentalDashboardScreenController(machine) {
        checker.AnswerStream().Subscribe(life_, [this](bool right) {
            if (right) {
                // The outcome goes out before the navigation, so it is logged while the screen
                // still exists.
                mathChallengePassed_.OnNext(true);
                RequestNextScreen();
            } else if (++wrongAnswers_ == kAllowedNumberOfWrongAnswers) {
                mathChallengePassed_.OnNext(false);
                Force(Event::Back);
            }
        });
    }

    // A profile that came with the scene reaches the next screen through the scene's container.
    void RequestNextScreen() override {
        // The origin tells the next screen that the parent arrived through the question.
        Force(Event::Next, Handover{.origin = ParentalDashboardScreens::MathChallenge});
    }
    void GoBackToHome() override { RequestPreviousScreen(); }
    rx::Observable<bool> MathChallengePassed() const override { return mathChallengePassed_; }

private:
    static constexpr int kAllowedNumberOfWrongAnswers = 3;

    // Right answers do not reset it. The first and second wrong answers change nothing here, and
    // the third sends the parent back. As the test is for equality, a fourth would not send them
    // back again.
    int wrongAnswers_ = 0;
    rx::Subject<bool> mathChallengePassed_;
    rx::Lifetime life_;
};

class MathChallengeScreenAnalyticsDecorator final : public ScreenAnalyticsDecorator<IMathChallengeScreenController> {
public:
    MathChallengeScreenAnalyticsDecorator(IMathChallengeScreenController& controller, DashboardLogger& logger)
        : ScreenAnalyticsDecorator(controller, logger) {
        // Subscribes on construction, since a subject does not repeat an outcome to those who come
        // late.
        controller.MathChallengePassed().Subscribe(life_, [this](bool passed) {
            logger_.LogEvent(passed ? ScreenEngagement_GoToProfilesSuccess : ScreenEngagement_GoToProfilesfail);
        });
    }

    void GoBackToHome() override { Logged(ScreenEngagement_GoBackToHome).GoBackToHome(); }
    rx::Observable<bool> MathChallengePassed() const override { return controller_.MathChallengePassed(); }

private:
    rx::Lifetime life_;
};

} // namespace

class MathChallengeScreenPresenter : public ParentalDashboardScreenPresenter<IMathChallengeScreenController> {
    Q_OBJECT

    void Install(di::Container& container) override {
        // The controller takes the checker in its constructor, so the same container has to
        // provide it.
        MultiplicationCheckerInstaller(container);
        InstallController<MathChallengeScreenController, MathChallengeScreenAnalyticsDecorator>(container);
    }

    void SetupNavigationTrigger() override {
        On(&DashboardScreen::backClicked, [this] { controller_->GoBackToHome(); });
    }
};

ZORBEL_QML_TYPE(MathChallengeScreenPresenter);

} // namespace Zorbel::Dashboard

#include "MathChallengeScreen.moc"
