#include "foundation/camera/SmoothingDetectors.h"

#include "platform/engine/time/Clock.h"

namespace Vantrel {
namespace {

constexpr std::chrono::seconds kInvalidInputDurationTolerance{1};

/// All subscribers share what is remembered. The time is monotonic, so that a change of date cannot lengthen a hold.
template <class Result>
rx::Observable<Result> Smoothed(const rx::Observable<Result>& results, const engine::Clock& clock) {
    struct LastValid {
        Result result;
        engine::Clock::Duration time;
    };
    return results.Select([&clock, last = std::make_shared<std::optional<LastValid>>()](const Result& result) {
        const auto now = clock.Monotonic();
        if (result.IsValid())
            *last = {result, now};
        return *last && now - (*last)->time < kInvalidInputDurationTolerance ? (*last)->result : result;
    });
}

} // namespace

SmoothingFaceDetector::SmoothingFaceDetector(IFaceDetector& detector, const engine::Clock& clock)
    : smoothed_(Smoothed(detector.DetectionResult(), clock)) {}

SmoothingBrushDetector::SmoothingBrushDetector(IBrushDetector& detector, const engine::Clock& clock)
    : detector_(detector), smoothed_(Smoothed(detector.DetectionResult(), clock)) {}

} // namespace Vantrel
