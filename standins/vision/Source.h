#pragma once

#include "foundation/camera/DetectionResults.h"

#include <QImage>

namespace Vantrel::Vision {

inline constexpr BrushDetectionResult kNoBrush{.speed = BrushingSpeed::Unknown,
                                               .borderState = BrushBorderState::NotDetected};

/// What the game wants of the next frame.
struct Request {
    double time = 0;
    double aspect = 9 / 19.5; ///< Width over height of the view that the whole picture is stretched to.
    bool wantsBrush = false;
    DetectionMouthZone16 hint = DetectionMouthZone16::None;
};

/// What one frame shows, in fractions of the view.
struct Sighting {
    FaceDetectorResult face;
    BrushDetectionResult brush = kNoBrush;
    BrushColor brushColor = BrushColor::Yellow;

    bool operator==(const Sighting&) const = default;
};

/// A running camera. Destroying it lets the device go.
class Source {
public:
    virtual ~Source() = default;
    /// Moves on to the newest frame. It never waits and draws nothing.
    virtual Sighting Look(const Request& request) = 0;
    /// Draws that frame into an RGB888 picture that lies as a phone's sensor gives it: the view's rows are its columns.
    virtual void Draw(QImage& picture) = 0;
    /// Why there is no picture; empty while all is well.
    virtual QString Problem() const { return {}; }
    /// The view that the picture is stretched to has this aspect now, which a source may prepare for.
    virtual void Expect(double aspect) { (void)aspect; }
};

/// The webcam module's one entry point. `camera` is a device number or a file; the caller owns the result.
extern "C" Q_DECL_EXPORT Source* Vantrel_OpenWebcam(const char* camera);

} // namespace Vantrel::Vision
