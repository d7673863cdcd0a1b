/*
 * Carries out the ways out of a tutorial step, logging the ones that come from a tap. The step is
 * fixed at construction, so it can be compared with the machine's current screen later.
 */
#include "onboarding/tutorial/flow/TutorialStepController.h"

namespace Zorbel::Tutorial {

using enum TutorialAnalyticsEvent;

namespace {

// The event names the screen ahead, not the one being left: FaceVisibility gives
// GoToToothbrushVisibility.
TutorialAnalyticsEvent NextEventOf(TutorialScreens step) {
    switch (step) {
    case TutorialScreens::FaceVisibility: return ScreenEngagement_GoToToothbrushVisibility;
    case TutorialScreens::ToothbrushVisibility: return ScreenEngagement_GoToPhonePlacement;
    case TutorialScreens::PhonePlacement: return ScreenEngagement_GoToFaceUnlock;
    default: return Unknown;
    }
}

} // namespace

void TutorialStepController::RequestNextScreen() {
    analytics_.LogEvent(NextEventOf(step_));
    screens_.HandleEvent(TutorialEvents::Next);
}

void TutorialStepController::Complete() {
    if (screens_.CurrentState().Value() == step_)
        screens_.ForceEvent(TutorialEvents::Next);
}

void TutorialStepController::RequestTipScreen() {
    analytics_.LogEvent(ScreenEngagement_GoToTipsList);
    // The step is copied into the lambda, which binds it in the tip list's container as the place
    // to return to.
    screens_.HandleEvent(TutorialEvents::GoToTips, [origin = step_](di::Container& list) { list.BindValue(origin); });
}

} // namespace Zorbel::Tutorial
