#pragma once

#include "playerdata/recording/Checkup.h"
#include "playerdata/recording/ProcessedBrushing.h"

// Fluent ways to make up brushings and checkups without brushing.

namespace Vantrel {
namespace Webservices {

/// Makes the passes of a `ProcessedBrushing`.
class BrushingBuilder {
public:
    BrushingBuilder& WithPass(DetectionMouthZone16 zone, std::chrono::milliseconds duration);
    const data::Json& PassesPerZone() const { return passesPerZone_; }

private:
    data::Json passesPerZone_ = data::Json::object();
};

} // namespace Webservices

/// Makes a brushing that lasted exactly its goal.
class ProcessedBrushingBuilder {
public:
    ProcessedBrushingBuilder& WithID(qint64 id);
    ProcessedBrushingBuilder& WithRemoteID(qint64 remoteID);
    ProcessedBrushingBuilder& WithTimestamp(const QDateTime& timestamp);
    ProcessedBrushingBuilder& WithDuration(int seconds);
    ProcessedBrushingBuilder& WithPass(DetectionMouthZone16 zone, std::chrono::milliseconds duration);

    ProcessedBrushing Build() const;
    operator ProcessedBrushing() const { return Build(); }

private:
    ProcessedBrushing brushing_;
    Webservices::BrushingBuilder passes_;
};

/// Makes the checkup of an undated two-minute brushing.
class CheckupBuilder {
public:
    CheckupBuilder& WithTotalCoverage(float coverage);
    /// Throws `std::invalid_argument` when the zone has a coverage already.
    CheckupBuilder& WithCoverage(DetectionMouthZone16 zone, float coverage);
    /// Forgets the total; the zones stay.
    CheckupBuilder& Reset() { return WithTotalCoverage(0); }

    Checkup Build() const { return checkup_; }
    operator Checkup() const { return Build(); }

private:
    Checkup checkup_{.duration = 120};
};

} // namespace Vantrel
