#pragma once

#include "foundation/camera/native/VisionApi.h"
#include "platform/host/desktop/DesktopVisionApi.h"
#include "vision/BrushStatistics.h"
#include "vision/child/ChildPainter.h"
#include "vision/child/Steering.h"

#include <memory>

namespace Vantrel::Vision {

using host::VisionActivity;

class Camera;

/// What lasts for the whole run, across scenes.
struct Environment {
    QString camera;
    Steering steering;
    double viewAspect = 9 / 19.5;     ///< Width over height of the view that the whole picture is stretched to.
    Camera* latest = nullptr;         ///< The camera started or updated last, whose frame a desktop draws when shown.
    ChildPainter::ArtToCome childArt; ///< The simulated child's, rendered from the game's start if it is chosen.
};

struct Provider {
    Environment& environment;
    VisionActivity activity;
};

class BrushDetector;

/// Begins to load what a real camera needs, or to render the simulated child's art if the environment chooses it.
void PrepareCamera(Environment& environment);

/// A camera controller. It holds one frame, its latest, whose timestamp is the frame's number.
class Camera {
public:
    explicit Camera(const Provider& provider) : provider_(provider) {}
    Camera(const Camera&) = delete;
    ~Camera();

    void Start();
    void Stop();
    /// The view's aspect changed.
    void Reframe();
    std::int64_t Update();
    void Draw(std::uint8_t* buffer);
    Sighting SightingAt(std::int64_t timestamp) const;

    void Attach(BrushDetector& detector) { brushDetectors_.push_back(&detector); }
    void Detach(BrushDetector& detector) { std::erase(brushDetectors_, &detector); }

private:
    void Open();
    void SetProblem(const QString& problem);

    const Provider& provider_;
    std::unique_ptr<Source> source_;
    std::vector<BrushDetector*> brushDetectors_;
    Request request_;
    Sighting sighting_;
    QString problem_;
    std::int64_t frame_ = 0;
    bool started_ = false;
};

/// While one exists its camera looks for a brush. The newest one's hint counts.
class BrushDetector {
public:
    explicit BrushDetector(Camera& camera) : camera(camera) { camera.Attach(*this); }
    BrushDetector(const BrushDetector&) = delete;
    ~BrushDetector() { camera.Detach(*this); }

    Camera& camera;
    DetectionMouthZone16 hint = DetectionMouthZone16::None;
    BrushStatistics statistics;
};

} // namespace Vantrel::Vision
