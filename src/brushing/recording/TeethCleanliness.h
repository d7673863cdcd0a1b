#pragma once

#include "brushing/jaw/Cleanliness.h"
#include "core/timing/Tickers.h"
#include "platform/di/Container.h"

namespace engine {
class Clock;
}
namespace Vantrel {
class IBrushDetector;
class IBrushingAccumulator;
} // namespace Vantrel

namespace Zorbel::Brushing {

/// Tells how long each zone has been brushed, whether or not it was the prescribed one.
class IBrushingTimeByZoneAccumulator {
public:
    virtual ~IBrushingTimeByZoneAccumulator() = default;
    /// A zone and its milliseconds so far, with each detection that ends or extends a pass in it.
    virtual rx::Observable<std::pair<Vantrel::MouthZone16, double>> TimeByZone() const = 0;
};

/// Opens the brushing's record and feeds it the detections. A pass outlasts a short loss of the brush, but no pause.
class BrushingTimeByZoneAccumulator final : public IBrushingTimeByZoneAccumulator {
public:
    BrushingTimeByZoneAccumulator(Vantrel::IBrushingAccumulator& accumulator, Vantrel::IBrushDetector& brushDetector,
                                  const rx::ReactiveProperty<PauseStatus>& pauseStatus, const engine::Clock& clock);

    rx::Observable<std::pair<Vantrel::MouthZone16, double>> TimeByZone() const override { return timeByZone_; }

private:
    rx::Subject<std::pair<Vantrel::MouthZone16, double>> timeByZone_;
    rx::Lifetime life_;
};

/// Every zone starts dirty and is cleaned by the time spent on it.
class TeethCleanlinessController final : public ITeethController,
                                         public ITeethCleanlinessController,
                                         public di::IInitializable {
public:
    explicit TeethCleanlinessController(const IBrushingTimeByZoneAccumulator& times);

    static Cleanliness GetCleanlinessForDuration(std::chrono::duration<double, std::milli> duration);

    void Initialize() override;
    rx::Observable<std::pair<Vantrel::MouthZone16, Cleanliness>> CleanlinessByZone() const override;
    const rx::ReactiveDictionary<Vantrel::MouthZone16, Cleanliness>& CleanlinessByZoneDictionary() const override {
        return cleanlinessByZone_;
    }

private:
    rx::ReactiveDictionary<Vantrel::MouthZone16, Cleanliness> cleanlinessByZone_;
    rx::Lifetime life_;
};

/// Binds the two above, and keeps the `BrushingReward`'s cleanliness up to date.
void TeethBrushingSceneInstaller(di::Container& container);

} // namespace Zorbel::Brushing
