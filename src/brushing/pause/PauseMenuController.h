#pragma once

#include "platform/data/Enum.h"
#include "platform/rx/ReactiveCommand.h"

namespace Zorbel {
class IGameplaySequenceRunner;
}

namespace Zorbel::Brushing {

DATA_ENUM(PauseMenuState, Closed, ResumeOrExit, ConfirmExit);

/// The menu behind the pause button. Each command is enabled only in the state that shows its button.
class IPauseMenuController {
public:
    virtual ~IPauseMenuController() = default;

    virtual const rx::ReadOnlyReactiveProperty<PauseMenuState>& MenuState() const = 0;
    virtual const rx::ReadOnlyReactiveProperty<bool>& ManuallyPaused() const = 0;
    /// One value, when leaving is confirmed.
    virtual rx::Observable<> ExitToHome() const = 0;

    virtual rx::ReactiveCommand<>& PauseButtonCommand() = 0;
    virtual rx::ReactiveCommand<>& ResumeButtonCommand() = 0;
    virtual rx::ReactiveCommand<>& HomeButtonCommand() = 0;
    virtual rx::ReactiveCommand<>& CancelButtonCommand() = 0;
    virtual rx::ReactiveCommand<>& ConfirmButtonCommand() = 0;
};

enum class BrushingEnd { Finished, Abandoned };

/// One value: whichever comes first of the sequence's end and the confirmed exit.
rx::Observable<BrushingEnd> EndOfBrushing(const IGameplaySequenceRunner& runner, const IPauseMenuController& menu);

/// Calls `goToHome` on the confirmed exit. Once the brushing has ended, either way, the menu stays shut.
class PauseMenuController final : public IPauseMenuController {
public:
    PauseMenuController(std::function<void()> goToHome, const IGameplaySequenceRunner& runner);

    const rx::ReadOnlyReactiveProperty<PauseMenuState>& MenuState() const override { return menuState_; }
    const rx::ReadOnlyReactiveProperty<bool>& ManuallyPaused() const override { return manuallyPaused_; }
    rx::Observable<> ExitToHome() const override { return confirm_.Take(1); }

    rx::ReactiveCommand<>& PauseButtonCommand() override { return pause_; }
    rx::ReactiveCommand<>& ResumeButtonCommand() override { return resume_; }
    rx::ReactiveCommand<>& HomeButtonCommand() override { return home_; }
    rx::ReactiveCommand<>& CancelButtonCommand() override { return cancel_; }
    rx::ReactiveCommand<>& ConfirmButtonCommand() override { return confirm_; }

private:
    rx::Observable<bool> EnabledIn(PauseMenuState state) const;
    void LeadsTo(const rx::Observable<>& command, PauseMenuState state);

    rx::ReactiveProperty<PauseMenuState> menuState_{PauseMenuState::Closed};
    rx::ReactiveProperty<bool> ended_{false};
    rx::DerivedProperty<bool> manuallyPaused_;
    rx::ReactiveCommand<> pause_, resume_, home_, cancel_, confirm_;
    rx::Lifetime life_;
};

} // namespace Zorbel::Brushing
