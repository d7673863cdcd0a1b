/*
 * Reports on a brushing once, when it ends, whether it was finished or abandoned. One class turns
 * the alert properties into totals of seconds as they change, leaving out pauses; the other reads
 * the detector's own figures at the end. The alert totals start to run with the sequence, while
 * the subscriptions to the end are made on construction, so an end that comes before the start
 * reports zeros.
 */
#include "brushing/alerts/BrushingStatistics.h"

#include "brushing/alerts/BrushingAlertController.h"
#include "brushing/pause/IPauseController.h"
#include "brushing/pause/PauseMenuController.h"
#include "core/timing/GameplaySequence.h"
#include "platform/engine/time/Clock.h"

namespace Zorbel::Brushing {

using enum BrushingAnalyticsEvent;
using Vantrel::BrushingSpeed;

namespace {

// Sends five events in a fixed order, which the tests rely on. The parameter names are the keys of
// the reports and have to stay as they are.
void LogStats(const Vantrel::BrushDetectorStats& stats, BrushingAnalytics& analytics) {
    analytics.LogEvent(AlgoPerformance_Accuracy, {{"Nb_Calls", stats.nbCalls},
                                                  {"Accuracy_ROI", stats.accuracyRoi},
                                                  {"Accuracy_3D_Pose", stats.accuracy3dPose},
                                                  {"Accuracy_Zone_Prediction", stats.accuracyZonePrediction}});
    analytics.LogEvent(AlgoPerformance_Alert, {{"Ratio_Unknown", stats.ratioUnknown},
                                               {"Ratio_NoDetection", stats.ratioNoDetection},
                                               {"Ratio_OutOfFrame", stats.ratioOutOfFrame},
                                               {"Ratio_CloseToBorder", stats.ratioCloseToBorder},
                                               {"Ratio_InFrame", stats.ratioInFrame},
                                               {"Ratio_Mode_5_Markers", stats.ratioMode5markers},
                                               {"Ratio_Mode_ForcedColor", stats.ratioModeForcedColor},
                                               {"Nb_TooFast", stats.nbTooFast},
                                               {"Nb_TooSlow", stats.nbTooSlow}});

    std::vector<AnalyticsEvent::Parameter> zones;
    // The values carry no zone of their own; their position gives it. `kStatsZoneOrder` must
    // therefore have an entry for each index and follow the detector's order, in which the first
    // value belongs to `LoMolLeOcc`.
    for (std::size_t i = 0; i < stats.detectedZones.size(); ++i)
        zones.emplace_back(data::EnumName(Vantrel::kStatsZoneOrder[i]), stats.detectedZones[i]);
    analytics.LogEvent(AlgoPerformance_Confusion, std::move(zones));

    analytics.LogEvent(AlgoPerformance_Face, {{"Face_Info", stats.faceInfo},
                                              {"Face_Luminosity", stats.faceLuminosity},
                                              {"Face_BurnedPxRatio", stats.faceBurnedPixelsRatio}});
    // The detector does not measure the white peak, but the reports have a column for it.
    analytics.LogEvent(AlgoPerformance_Color, {{"Brush_Color", data::EnumName(stats.brushColor)},
                                               {"Ratio_Yellow_Brush", stats.yellowBrushRatio},
                                               {"Full_Range", stats.isFullRange},
                                               {"BurnedPxRatio", stats.burnedPixelRatio},
                                               {"White_Peak_Height", 0.6f},
                                               {"White_Peak_U", 0.5f},
                                               {"White_Peak_V", 0.5f}});
}

} // namespace

AlertStatistics::AlertStatistics(const IGameplaySequenceRunner& runner, const IPauseController& pause,
                                 const IPauseMenuController& menu, const IBrushingAlertController& alerts,
                                 BrushingAnalytics& analytics, const engine::Clock& clock)
    : clock_(clock), isPaused_(menu.ManuallyPaused().CombineLatest(pause.PausedForSpit(), std::logical_or<bool>())) {
    // Totals are read when the end arrives, so an alert that is still on has not yet added its
    // last stretch.
    EndOfBrushing(runner, menu).Subscribe(life_, [&analytics, this](BrushingEnd end) {
        analytics.LogEvent(AlgoPerformance_SendAlertTimes, {{"Brushing_Finished", end == BrushingEnd::Finished},
                                                            {"Lost_Face", faceNotFoundTime_.count()},
                                                            {"Lost_TB", brushNotFoundTime_.count()},
                                                            {"Game_Paused", alertPauseCount_},
                                                            {"Too_Fast", tooFastTime_.count()},
                                                            {"Too_Slow", tooSlowTime_.count()}});
    });
    // Tracking waits for the start because the face alert begins as false, which counts as a lost
    // face. Tracked from construction, the whole intro would be added to that total.
    runner.StartNotification().Subscribe(life_, [&alerts, this] { StartTracking(alerts); });
}

void AlertStatistics::StartTracking(const IBrushingAlertController& alerts) {
    const auto speedIs = [&alerts](BrushingSpeed speed) {
        // `speed` is captured by value, as this function outlives the call that made it.
        return alerts.SpeedAlert().Select([speed](BrushingSpeed now) { return now == speed; });
    };
    Accumulate(alerts.FaceDetectedAlert().Select(std::logical_not<bool>()), faceNotFoundTime_);
    Accumulate(alerts.ToothbrushVisible().Select(std::logical_not<bool>()), brushNotFoundTime_);
    Accumulate(speedIs(BrushingSpeed::TooFast), tooFastTime_);
    Accumulate(speedIs(BrushingSpeed::TooSlow), tooSlowTime_);
    // Counts losses, not results: the controller reports false once per loss and then stays silent
    // until the brush is seen again. There is no filter for repeats here, so the count depends on
    // that.
    alerts.ToothbrushVisible().Where(std::logical_not<bool>()).Subscribe(life_, [this] { ++alertPauseCount_; });
}

// Cuts time into stretches at each change of the alert or the pause, and adds a stretch if it
// began with the alert on and no pause. An alert on at 10 seconds, paused at 12, resumed at 15 and
// off at 16 adds 2, then nothing, then 1. `total` is kept by reference and must live as long as
// the subscription, so callers pass members.
void AlertStatistics::Accumulate(const rx::Observable<bool>& alert, Seconds& total) {
    struct Change {
        bool counts;
        rx::Duration time;
    };
    // The alerts repeat their value with each detection. Unfiltered, each repeat would close a
    // stretch, and most of an alert that is still on at the end would be counted after all.
    alert.DistinctUntilChanged()
        .CombineLatest(isPaused_,
                       [this](bool on, bool paused) {
                           // The time is taken as the change happens, from the monotonic clock, so
                           // setting the wall clock does not distort a stretch.
                           return Change{on && !paused, clock_.Monotonic()};
                       })
        .Pairwise()
        .Subscribe(life_, [&total](const rx::Pair<Change>& stretch) {
            if (stretch.previous.counts)
                total += stretch.current.time - stretch.previous.time;
        });
}

// The detector and the analytics are held by reference and used only at the end, so both must
// outlive the subscription.
BrushDetectorAnalytics::BrushDetectorAnalytics(const IGameplaySequenceRunner& runner, const IPauseMenuController& menu,
                                               Vantrel::IBrushDetector& brushDetector, BrushingAnalytics& analytics)
    : subscription_(EndOfBrushing(runner, menu).Subscribe([&] { LogStats(brushDetector.Stats(), analytics); })) {}

} // namespace Zorbel::Brushing
