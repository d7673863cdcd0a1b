#pragma once

#include "brushing/monsters/ISlainMonstersController.h"
#include "core/timing/Timers.h"
#include "platform/di/Container.h"
#include "platform/rx/Subject.h"

#include <array>

namespace Zorbel::Brushing {

class IZoneMatchChecker;

/// The game time spent on each zone while it was the prescribed one.
class ICorrectBrushingTimeAccumulator {
public:
    virtual ~ICorrectBrushingTimeAccumulator() = default;
    /// A zone that becomes the target again starts again from 0.
    virtual void SetNewTargetZone(std::optional<Vantrel::MouthZone16> zone) = 0;
    /// In seconds.
    virtual float TimeForZone(Vantrel::MouthZone16 zone) const = 0;
};

/// The target zone's time is the timer's.
class CorrectBrushingTimeAccumulator final : public ICorrectBrushingTimeAccumulator {
public:
    explicit CorrectBrushingTimeAccumulator(ElapsedTimer& timer) : timer_(timer) {}

    void SetNewTargetZone(std::optional<Vantrel::MouthZone16> zone) override;
    float TimeForZone(Vantrel::MouthZone16 zone) const override;

private:
    ElapsedTimer& timer_;
    std::array<float, 16> timePerZone_{};
    std::optional<Vantrel::MouthZone16> targetZone_;
};

/// Counts the diamonds of this brushing.
class IDiamondsEarnedController {
public:
    virtual ~IDiamondsEarnedController() = default;
    /// The count: 0 at first, then with each detection of the prescribed zone.
    virtual rx::Observable<int> DiamondCountUpdated() const = 0;
};

/// Runs the timer while the prescribed zone is brushed. Each half second earns a diamond, and 7 seconds earn all 15.
class DiamondsEarnedController final : public IDiamondsEarnedController, public di::IInitializable {
public:
    DiamondsEarnedController(ICorrectBrushingTimeAccumulator& accumulator, ElapsedTimer& timer,
                             const IZoneMatchChecker& zoneMatch, const Ticker& ticker);

    void Initialize() override;
    rx::Observable<int> DiamondCountUpdated() const override { return diamondCountUpdated_; }

private:
    void OnMatch(Vantrel::DetectionMouthZone16 zone);

    ICorrectBrushingTimeAccumulator& accumulator_;
    ElapsedTimer& timer_;
    Vantrel::DetectionMouthZone16 lastValidDetectedZone_ = Vantrel::DetectionMouthZone16::None;
    rx::Subject<int> diamondCountUpdated_;
    rx::Lifetime life_;
};

/// 4 seconds of correct brushing slay a zone's monster.
class SlainMonstersController final : public ISlainMonstersController {
public:
    explicit SlainMonstersController(const ICorrectBrushingTimeAccumulator& accumulator) : accumulator_(accumulator) {}

    int NumberOfSlainMonsters() const override;
    bool IsMonsterSlainInZone(Vantrel::MouthZone16 zone) const override;

private:
    const ICorrectBrushingTimeAccumulator& accumulator_;
};

/// Binds the three above under their interfaces, and the timer they share.
void DiamondsCounterInstaller(di::Container& container);

} // namespace Zorbel::Brushing
