#pragma once

#include "foundation/camera/MouthZone.h"

#include <QPointF>
#include <array>
#include <cstddef>
#include <cstdint>

// These records cross the vision library's boundary as they are: their layout is fixed.

namespace Vantrel {

DATA_ENUM(BrushingSpeed, Good, TooFast, TooSlow, WaitBeforeNext, Unknown);
DATA_ENUM(BrushBorderState, InImage, ClosetoBorder, OutOfImage, NotDetected, Unknown);
DATA_ENUM(BrushColor, Yellow, Coral, YellowAndStars);

/// A region of the camera view, in fractions of it: x to the right and y upwards from the bottom-left corner.
struct ROI {
    float x = 0;
    float y = 0;
    float width = 0;

    QPointF Position() const { return {x, y}; }
    /// The library says "nothing seen" with a position that is not positive.
    bool IsSeen() const { return x > 0 && y > 0; }
    bool operator==(const ROI&) const = default;
};

/// Where the brush head is in one camera frame, and what it is doing.
struct BrushDetectionResult {
    DetectionMouthZone16 zone = DetectionMouthZone16::None;
    BrushingSpeed speed = BrushingSpeed::Good;
    BrushBorderState borderState = BrushBorderState::InImage;
    ROI brushheadROI;

    bool IsValid() const { return brushheadROI.IsSeen(); }
    bool operator==(const BrushDetectionResult&) const = default;
};

/// Radians. `z` is the tilt in the picture's plane, clockwise as seen on the screen.
struct HeadRotation {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const HeadRotation&) const = default;
};

/// Where the eyes are in one camera frame. The view is a mirror, so the left eye is on its left.
struct FaceDetectorResult {
    ROI leftEye;
    ROI rightEye;
    float interpupillaryDistance = 0; ///< As a fraction of the view's width.
    HeadRotation rotation;

    bool IsValid() const { return leftEye.IsSeen(); }
    bool operator==(const FaceDetectorResult&) const = default;
};

/// The zone that each entry of `BrushDetectorStats::detectedZones` stands for.
inline constexpr auto kStatsZoneOrder = [] {
    using enum DetectionMouthZone16;
    return std::array{LoMolLeOcc, LoMolLeExt, LoMolLeInt, LoMolRiOcc, LoMolRiExt, LoMolRiInt, LoIncExt, LoIncInt,
                      UpMolLeOcc, UpMolLeExt, UpMolLeInt, UpMolRiOcc, UpMolRiExt, UpMolRiInt, UpIncExt, UpIncInt};
}();

/// What a brush detector has seen since it was made.
struct BrushDetectorStats {
    std::int32_t nbCalls = 0;
    float accuracyRoi = 0;
    float accuracy3dPose = 0;
    float accuracyZonePrediction = 0;
    float ratioUnknown = 0;
    float ratioNoDetection = 0;
    float ratioOutOfFrame = 0;
    float ratioCloseToBorder = 0;
    float ratioInFrame = 0;
    float ratioMode5markers = 0;
    float ratioModeForcedColor = 0;
    std::int32_t nbTooFast = 0;
    std::int32_t nbTooSlow = 0;
    std::array<float, kStatsZoneOrder.size()> detectedZones{};
    BrushColor brushColor = BrushColor::Yellow;
    float yellowBrushRatio = 0;
    std::int32_t isFullRange = 0;
    float faceInfo = 0;
    std::int32_t faceLuminosity = 0;
    float faceBurnedPixelsRatio = 0;
    float burnedPixelRatio = 0;
};

static_assert(sizeof(BrushDetectionResult) == 24 && sizeof(FaceDetectorResult) == 40);
static_assert(sizeof(BrushDetectorStats) == 144 && offsetof(BrushDetectorStats, detectedZones) == 52 &&
              offsetof(BrushDetectorStats, brushColor) == 116);

} // namespace Vantrel
