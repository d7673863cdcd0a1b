/*
 * Provides the bindings for pausing a brushing screen, and a wrapper that logs the use of its
 * menu. The wrapper subscribes to the inner menu's commands and hands out those same commands, so
 * a press through either one is logged. The installer binds the menu through a factory, then
 * decorates it.
 */
#pragma once

#include "brushing/pause/PauseController.h"
#include "brushing/pause/PauseMenuController.h"
#include "core/analytics/AnalyticsEventLogger.h"
#include "core/navigation/IStateMachine.h"
#include "core/timing/GameplaySequence.h"

namespace Zorbel::Brushing {

/// Logs each of the menu's commands, once it has taken effect, as the scene's own `Event`.
template <class Event>
class PauseMenuAnalyticsDecorator final : public IPauseMenuController {
public:
    // The menu comes here fully built, with its own reactions to the commands already subscribed.
    // Any Event used here must have the five enumerators named below.
    PauseMenuAnalyticsDecorator(IPauseMenuController& menu, IAnalyticsEventLogger<Event>& analytics) : menu_(menu) {
        // The inner lambda copies the event, which is local to the call, but refers to the logger,
        // which must outlive life_.
        const auto log = [&](const rx::Observable<>& command, Event event) {
            command.Subscribe(life_, [&analytics, event] { analytics.LogEvent(event); });
        };
        log(menu.PauseButtonCommand(), Event::ScreenEngagement_GoToPopUpPause);
        log(menu.ResumeButtonCommand(), Event::ScreenEngagement_ResumeBrushing);
        log(menu.HomeButtonCommand(), Event::ScreenEngagement_GoToConfirmationPopUp);
        log(menu.CancelButtonCommand(), Event::ScreenEngagement_CancelGoToHome);
        log(menu.ConfirmButtonCommand(), Event::ScreenEngagement_ConfirmGoToHome);
    }

    const rx::ReadOnlyReactiveProperty<PauseMenuState>& MenuState() const override { return menu_.MenuState(); }
    const rx::ReadOnlyReactiveProperty<bool>& ManuallyPaused() const override { return menu_.ManuallyPaused(); }
    rx::Observable<> ExitToHome() const override { return menu_.ExitToHome(); }

    rx::ReactiveCommand<>& PauseButtonCommand() override { return menu_.PauseButtonCommand(); }
    rx::ReactiveCommand<>& ResumeButtonCommand() override { return menu_.ResumeButtonCommand(); }
    rx::ReactiveCommand<>& HomeButtonCommand() override { return menu_.HomeButtonCommand(); }
    rx::ReactiveCommand<>& CancelButtonCommand() override { return menu_.CancelButtonCommand(); }
    rx::ReactiveCommand<>& ConfirmButtonCommand() override { return menu_.ConfirmButtonCommand(); }

private:
    IPauseMenuController& menu_;
    rx::Lifetime life_;
};

/// For a screen with an `IGameplaySequenceRunner`: its pause status, `Ticker`, `IPauseController` and
/// `IPauseMenuController`. The confirmed exit sends `GoToHome` to the scene's machine.
template <class Screen, class Event, class AnalyticsEvent>
void PauseInstaller(di::Container& container) {
    container.Bind<rx::ReactiveProperty<PauseStatus>>();
    container.Bind<PausableTicker>().As<Ticker>();
    // Eager because its constructor makes the subscription that pauses and resumes the ticker.
    container.Bind<PauseController>().As<IPauseController>().Eager();
    // A factory is needed for the callback, which is made here from the screen's state machine.
    // The machine is looked up when the menu is built, not when it is bound.
    const auto makeMenu = [](di::Container& screen) {
        auto& screens = screen.Resolve<IStateMachine<Screen, Event>>();
        return screen.Make<PauseMenuController>([&screens] { screens.ForceEvent(Event::GoToHome); });
    };
    // The word template is required, as the type of makeMenu depends on this function's
    // parameters.
    container.BindFactory<PauseMenuController>(makeMenu).template As<IPauseMenuController>();
    container.Decorate<IPauseMenuController, PauseMenuAnalyticsDecorator<AnalyticsEvent>>();
}

} // namespace Zorbel::Brushing
