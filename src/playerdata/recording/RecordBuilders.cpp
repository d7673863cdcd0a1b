/*
 * Assembles brushings and checkups through chained calls, each step returning the builder it was
 * called on. Passes gather in a JSON object of their own and join the brushing only when it is
 * built.
 */
#include "playerdata/recording/RecordBuilders.h"

#include <stdexcept>

namespace Vantrel {

Webservices::BrushingBuilder& Webservices::BrushingBuilder::WithPass(DetectionMouthZone16 zone,
                                                                     std::chrono::milliseconds duration) {
    // Integer division drops what is left below a tenth: 5250 ms give 52.
    const auto tenths = duration / std::chrono::milliseconds(100);
    // The first pass of a zone creates its entry and the array; later ones are appended.
    passesPerZone_[data::EnumName(zone).toStdString()]["passes"].push_back({{"effective_time", tenths}});
    return *this;
}

ProcessedBrushingBuilder& ProcessedBrushingBuilder::WithID(qint64 id) {
    brushing_.id = id;
    return *this;
}

ProcessedBrushingBuilder& ProcessedBrushingBuilder::WithRemoteID(qint64 remoteID) {
    brushing_.remoteID = remoteID;
    return *this;
}

ProcessedBrushingBuilder& ProcessedBrushingBuilder::WithTimestamp(const QDateTime& timestamp) {
    brushing_.timestamp = timestamp;
    return *this;
}

ProcessedBrushingBuilder& ProcessedBrushingBuilder::WithDuration(int seconds) {
    brushing_.duration = brushing_.goalDuration = seconds;
    return *this;
}

ProcessedBrushingBuilder& ProcessedBrushingBuilder::WithPass(DetectionMouthZone16 zone,
                                                             std::chrono::milliseconds duration) {
    passes_.WithPass(zone, duration);
    return *this;
}

ProcessedBrushing ProcessedBrushingBuilder::Build() const {
    ProcessedBrushing brushing = brushing_;
    // Works on a copy, so the builder can be extended and built again.
    brushing.data = passes_.PassesPerZone();
    return brushing;
}

CheckupBuilder& CheckupBuilder::WithTotalCoverage(float coverage) {
    checkup_.totalCoverage = coverage;
    return *this;
}

CheckupBuilder& CheckupBuilder::WithCoverage(DetectionMouthZone16 zone, float coverage) {
    // On a duplicate, emplace leaves the earlier coverage in place before the exception is thrown.
    if (!checkup_.zoneCoverage.emplace(zone, coverage).second)
        throw std::invalid_argument("The zone has a coverage already");
    return *this;
}

} // namespace Vantrel
