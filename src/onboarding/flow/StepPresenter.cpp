/*
 * Serves screens that only go on or back. The presenter's signals call a controller that sends
 * Next or Back to the state machine, with a decorator in between that logs first. Where either
 * event leads is left to the graph.
 */
#include "onboarding/flow/StepPresenter.h"

#include "onboarding/flow/OnboardingNavigation.h"

namespace Zorbel::Onboarding {

class IStepController {
public:
    virtual ~IStepController() = default;
    virtual void RequestNextScreen() = 0;
    virtual void RequestPreviousScreen() = 0;
};

namespace {

class StepController : public IStepController {
public:
    explicit StepController(OnboardingStateMachine& screens) : screens_(screens) {}

    void RequestNextScreen() override { screens_.HandleEvent(OnboardingEvents::Next); }
    void RequestPreviousScreen() override { screens_.HandleEvent(OnboardingEvents::Back); }

private:
    OnboardingStateMachine& screens_;
};

class StepAnalyticsDecorator : public IStepController {
public:
    StepAnalyticsDecorator(IStepController& controller, OnboardingAnalyticsEvent confirmation,
                           OnboardingAnalytics& analytics)
        : controller_(controller), confirmation_(confirmation), analytics_(analytics) {}

    void RequestNextScreen() override {
        analytics_.LogEvent(confirmation_);
        controller_.RequestNextScreen();
    }
    void RequestPreviousScreen() override {
        // The same event is logged for each derived screen, whichever screen the graph goes back
        // to.
        analytics_.LogEvent(OnboardingAnalyticsEvent::ScreenEngagement_GoBackToBrushSelection);
        controller_.RequestPreviousScreen();
    }

private:
    IStepController& controller_;
    OnboardingAnalyticsEvent confirmation_;
    OnboardingAnalytics& analytics_;
};

} // namespace

// The controller is reached only inside the handlers, at a click, so connecting them here does not
// need the bindings that Install makes later.
StepPresenter::StepPresenter(OnboardingAnalyticsEvent confirmation) : confirmation_(confirmation), controller_(this) {
    On(&StepPresenter::nextClicked, [this] { controller_->RequestNextScreen(); });
    On(&StepPresenter::backClicked, [this] { controller_->RequestPreviousScreen(); });
}

void StepPresenter::Install(di::Container& container) {
    container.Bind<StepController>().As<IStepController>();
    // The confirmation is handed over by the presenter, as it differs from screen to screen. A
    // derived class that overrides Install must call this one, or its clicks find no controller.
    container.Decorate<IStepController, StepAnalyticsDecorator>(confirmation_);
}

} // namespace Zorbel::Onboarding
