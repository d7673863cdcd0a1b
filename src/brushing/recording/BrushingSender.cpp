/*
 * Turns the detections gathered so far into a record of the brushing, which is sent when the
 * brushing ends or saved as pending when the app goes to the background. Both paths ask a
 * `BrushingRecorder`, so the same duration and minimum apply to them. The pending record bridges
 * the time in which the app may be killed: it is deleted on return or at the end, and otherwise
 * completed by the next controller for that profile.
 */
#include "brushing/recording/BrushingSender.h"

#include "backend/transport/account/InjectionID.h"
#include "brushing/pause/PauseMenuController.h"
#include "core/lifecycle/Background.h"
#include "core/timing/GameplaySequence.h"
#include "platform/engine/time/Clock.h"
#include "platform/host/Application.h"
#include "playerdata/brushings/IBrushingFacade.h"
#include "playerdata/recording/BrushingAccumulator.h"

#include <cmath>

namespace Zorbel::Brushing {
namespace {

using namespace Vantrel;
using namespace Vantrel::Webservices::InjectionID;

constexpr int kMinBrushingSeconds = 10;

/// Makes the record of the brushing so far.
class BrushingRecorder {
public:
    BrushingRecorder(const IGameplaySequenceRunner& runner, IBrushingAccumulator& accumulator,
                     const engine::Clock& clock, const host::IApplication& application, const VantrelGames& game,
                     di::Named<int, kBrushingDuration> goalDuration, di::Named<int, kMinBrushingDuration> minDuration)
        : runner_(runner), accumulator_(accumulator), clock_(clock), application_(application), game_(game),
          goalDuration_(*goalDuration), minDuration_(*minDuration) {}

    /// Ends the open pass. There is no record of a brushing that is too short.
    std::optional<ProcessedBrushing> Record() {
        // The pass is ended even if the brushing then proves too short, so a call changes the
        // accumulator and is no mere query.
        accumulator_.CompleteBrushing();
        // Measured by the progress of the sequence and not by the clock: with 120 seconds in total
        // and 45 remaining, 75 have been brushed.
        const float brushed = runner_.TotalDuration() - runner_.TotalRemainingDuration().Value();
        const int duration = static_cast<int>(std::lrint(brushed)); // Halves go to the even neighbour.
        // The limit is tested after rounding. With a minimum of 10, 9.5 seconds round to 10 and
        // are recorded, while 9.4 round to 9 and are not.
        if (duration < minDuration_)
            return std::nullopt;
        ProcessedBrushing record =
            accumulator_.ToBrushing(clock_.Now(), goalDuration_, duration, application_.Version());
        // `ToBrushing` is not told the game, so it is filled in here. `BrushingSender` reads it
        // back from the record for the upload.
        record.game = AsFlag(game_);
        return record;
    }

private:
    const IGameplaySequenceRunner& runner_;
    IBrushingAccumulator& accumulator_;
    const engine::Clock& clock_;
    const host::IApplication& application_;
    VantrelGames game_;
    int goalDuration_;
    int minDuration_;
};

class BrushingSender {
public:
    BrushingSender(const IGameplaySequenceRunner& runner, const IPauseMenuController& menu, BrushingRecorder& recorder,
                   IBrushingFacade& brushings, IProfile& profile) {
        EndOfBrushing(runner, menu).Subscribe(life_, [&, this] {
            // The upload outlives this screen. If it fails, the next synchronisation sends the stored record.
            if (const auto record = recorder.Record())
                brushings.SendBrushing(*record, profile, record->game).CatchIgnore().Subscribe(life_);
        });
    }

private:
    rx::Lifetime life_;
};

class InterruptedBrushingController final : public IBackFromBackgroundController {
public:
    InterruptedBrushingController(const IGameplaySequenceRunner& runner, const IPauseMenuController& menu,
                                  BrushingRecorder& recorder, IBrushingFacade& brushings, const IProfile& profile)
        : recorder_(recorder), brushings_(brushings), profile_(profile) {
        // A profile has one pending brushing, and a killed run may have left its own there.
        brushings_.CompletePendingBrushing(profile_);
        // From here on the finished brushing is the business of `BrushingSender`. The flag keeps a
        // later trip to the background from saving it again as pending.
        EndOfBrushing(runner, menu).Subscribe(life_, [this] {
            ended_ = true;
            brushings_.DeletePendingBrushing(profile_);
        });
    }

    void HandleGoingToBackground() override {
        if (ended_)
            return;
        // Each trip records the whole brushing so far, not just the part since the last one. One
        // below the minimum saves nothing.
        if (const auto record = recorder_.Record())
            brushings_.SavePendingBrushing(*record, profile_);
    }

    // The brushing goes on and is recorded in full at its end. A copy left here would be completed
    // as a brushing of its own by the next controller.
    void HandleBackFromBackground() override { brushings_.DeletePendingBrushing(profile_); }

private:
    BrushingRecorder& recorder_;
    IBrushingFacade& brushings_;
    const IProfile& profile_;
    bool ended_ = false;
    rx::Lifetime life_;
};

} // namespace

void BrushingSenderInstaller(di::Container& container, VantrelGames game) {
    container.BindValue(game);
    // Only the minimum is bound here. The goal under `kBrushingDuration`, which `BrushingRecorder`
    // also takes, has to be bound elsewhere.
    container.BindValue(kMinBrushingSeconds).WithId(kMinBrushingDuration);
    container.Bind<BrushingAccumulator>().As<IBrushingAccumulator>();
    container.Bind<BrushingRecorder>();
    // Nothing takes the sender as a dependency, so it must be eager: its constructor makes the
    // subscription that does the sending.
    container.Bind<BrushingSender>().Eager();
}

// Relies on `BrushingSenderInstaller` for the `BrushingRecorder`, a type local to these sources
// that is bound nowhere else.
void InterruptedBrushingInstaller(di::Container& container) {
    container.Bind<InterruptedBrushingController>().As<IBackFromBackgroundController>().Eager();
}

} // namespace Zorbel::Brushing
