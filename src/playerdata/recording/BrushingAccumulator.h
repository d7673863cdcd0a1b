#pragma once

#include "foundation/camera/MouthZone.h"
#include "playerdata/recording/ProcessedBrushing.h"

#include <chrono>

namespace engine {
class Clock;
}

namespace Vantrel {

/// Turns the zones detected during one brushing into passes, and the passes into the brushing's record.
class IBrushingAccumulator {
public:
    virtual ~IBrushingAccumulator() = default;

    /// Milliseconds, the open pass included.
    virtual double GetDurationForMouthZone(DetectionMouthZone16 mouthZone) const = 0;
    /// Returns the zone of the pass that was open before, or `None`. A short loss of the brush stays inside the pass;
    /// after a longer one the pass ends at its last detection, and the brush starts a new one.
    virtual DetectionMouthZone16 AddDetectedZone(DetectionMouthZone16 zone) = 0;
    virtual void StartBrushing(const QDateTime& startDate) = 0;
    /// Closes the open pass at its last detection.
    virtual void CompleteBrushing() = 0;
    /// The record of every pass so far, under the main game's code. The durations are in seconds.
    virtual ProcessedBrushing ToBrushing(const QDateTime& timestamp, int goalDuration, int duration,
                                         const QString& appVersion) = 0;
};

/// Times the passes by the game's clock.
class BrushingAccumulator : public IBrushingAccumulator {
public:
    explicit BrushingAccumulator(engine::Clock& clock);

    double GetDurationForMouthZone(DetectionMouthZone16 mouthZone) const override;
    DetectionMouthZone16 AddDetectedZone(DetectionMouthZone16 zone) override;
    void StartBrushing(const QDateTime& startDate) override;
    void CompleteBrushing() override;
    ProcessedBrushing ToBrushing(const QDateTime& timestamp, int goalDuration, int duration,
                                 const QString& appVersion) override;

private:
    using Instant = std::chrono::system_clock::time_point;

    /// An uninterrupted stretch of brushing in one zone.
    struct BrushingPass {
        DetectionMouthZone16 zone;
        Instant startTime;
        std::chrono::duration<double, std::milli> duration{};
    };

    data::Json PassesPerZone() const;

    engine::Clock& clock_;
    Instant startDate_;
    std::optional<BrushingPass> currentPass_;
    std::vector<BrushingPass> passes_;
};

} // namespace Vantrel
