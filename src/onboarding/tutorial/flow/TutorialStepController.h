#pragma once

#include "onboarding/tutorial/flow/TutorialNavigation.h"

namespace Zorbel::Tutorial {

/// The ways out of a step of the tutorial. It serves the screen that the machine is on when it is made.
class TutorialStepController {
public:
    TutorialStepController(TutorialMachine& screens, TutorialAnalytics& analytics)
        : screens_(screens), analytics_(analytics), step_(screens.CurrentState().Value()) {}

    /// For a tap.
    void RequestNextScreen();
    /// For the end of the step's own work. It does nothing once the step has been left for the tips.
    void Complete();
    /// Opens the tip list, which will come back to this step.
    void RequestTipScreen();

private:
    TutorialMachine& screens_;
    TutorialAnalytics& analytics_;
    TutorialScreens step_;
};

} // namespace Zorbel::Tutorial
