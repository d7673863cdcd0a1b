#pragma once

#include "core/timing/Timers.h"
#include "foundation/camera/MouthZone.h"

#include <vector>

namespace Vantrel {
class QuickBrushingToggle;
}

namespace Zorbel {

/// The zones to brush, in order.
using GameplaySequence = std::vector<Vantrel::MouthZone16>;
using GameplaySequenceList = std::vector<GameplaySequence>;

/// Prescribes one zone after the other over the length of a brushing.
class IGameplaySequenceRunner {
public:
    virtual ~IGameplaySequenceRunner() = default;

    virtual float TotalDuration() const = 0;
    /// One value, at once for a subscriber who comes while the sequence runs.
    virtual rx::Observable<> StartNotification() const = 0;
    /// One value, at once for a late subscriber.
    virtual rx::Observable<> EndNotification() const = 0;
    virtual const rx::ReadOnlyReactiveProperty<float>& TotalRemainingDuration() const = 0;
    virtual const rx::ReadOnlyReactiveProperty<float>& RemainingDurationInZone() const = 0;
    /// The present zone, then each new one. It completes with the last only for those who saw the first.
    virtual rx::Observable<Vantrel::MouthZone16> Zone() const = 0;
    virtual void Start() = 0;
};

/// Runs one sequence once, giving each zone an equal share of the ticker's time. To pause it, pause the ticker.
class GameplaySequenceRunner : public IGameplaySequenceRunner {
public:
    /// `totalDuration` is in seconds. Throws `std::invalid_argument` for a sequence without zones.
    GameplaySequenceRunner(GameplaySequence sequence, int totalDuration, const Ticker& ticker,
                           const Vantrel::QuickBrushingToggle& quickBrushing);

    float TotalDuration() const override { return totalDuration_; }
    rx::Observable<> StartNotification() const override { return Reaching(SequenceStatus::Started); }
    rx::Observable<> EndNotification() const override { return Reaching(SequenceStatus::Finished); }
    const rx::ReadOnlyReactiveProperty<float>& TotalRemainingDuration() const override { return totalRemaining_; }
    const rx::ReadOnlyReactiveProperty<float>& RemainingDurationInZone() const override { return remainingInZone_; }
    rx::Observable<Vantrel::MouthZone16> Zone() const override;
    void Start() override;

private:
    enum class SequenceStatus { Waiting, Started, Finished };

    int ZoneCount() const { return static_cast<int>(sequence_.size()); }
    rx::Observable<> Reaching(SequenceStatus status) const;
    void NextZone();

    GameplaySequence sequence_;
    float totalDuration_;
    float timeStep_;
    CountDownTimer timer_;
    rx::ReactiveProperty<int> zoneIndex_{0};
    rx::ReactiveProperty<SequenceStatus> status_{SequenceStatus::Waiting};
    rx::DerivedProperty<float> totalRemaining_;
    rx::DerivedProperty<float> remainingInZone_;
    rx::Subscription ticks_;
};

} // namespace Zorbel
