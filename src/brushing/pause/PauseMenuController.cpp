/*
 * Runs the pause menu as a small state machine in which four commands set the next state and the
 * fifth, confirm, ends the brushing. The commands' enabled flags follow the state, and the end
 * shuts them all for good.
 */
#include "brushing/pause/PauseMenuController.h"

#include "core/timing/GameplaySequence.h"

namespace Zorbel::Brushing {

using enum PauseMenuState;

rx::Observable<BrushingEnd> EndOfBrushing(const IGameplaySequenceRunner& runner, const IPauseMenuController& menu) {
    return rx::Merge(runner.EndNotification().Select([] { return BrushingEnd::Finished; }),
                     menu.ExitToHome().Select([] { return BrushingEnd::Abandoned; }))
        .Take(1);
}

// menuState_ and ended_ must be declared before the members that derive from them. confirm_
// already exists when EndOfBrushing asks this object for ExitToHome.
PauseMenuController::PauseMenuController(std::function<void()> goToHome, const IGameplaySequenceRunner& runner)
    : manuallyPaused_(menuState_.Select([](PauseMenuState state) { return state != Closed; })),
      pause_(EnabledIn(Closed)), resume_(EnabledIn(ResumeOrExit)), home_(EnabledIn(ResumeOrExit)),
      cancel_(EnabledIn(ConfirmExit)), confirm_(EnabledIn(ConfirmExit)) {
    LeadsTo(pause_, ResumeOrExit);
    LeadsTo(resume_, Closed);
    LeadsTo(home_, ConfirmExit);
    LeadsTo(cancel_, ResumeOrExit);
    EndOfBrushing(runner, *this).Subscribe(life_, [this, goToHome = std::move(goToHome)](BrushingEnd end) {
        // Set before the menu closes, or the pause command would be enabled for a moment in the
        // Closed state.
        ended_.Set(true);
        menuState_.Set(Closed);
        // A finished sequence only shuts the menu. Going home is for the confirmed exit.
        if (end == BrushingEnd::Abandoned)
            goToHome();
    });
}

rx::Observable<bool> PauseMenuController::EnabledIn(PauseMenuState state) const {
    return menuState_.CombineLatest(ended_, [state](PauseMenuState now, bool ended) { return now == state && !ended; });
}

void PauseMenuController::LeadsTo(const rx::Observable<>& command, PauseMenuState state) {
    command.Subscribe(life_, [this, state] { menuState_.Set(state); });
}

} // namespace Zorbel::Brushing
