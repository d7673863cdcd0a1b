#pragma once

#include "foundation/camera/Camera.h"
#include "platform/engine/nodes/Node.h"

#include <QImage>

namespace host {
class IVisionDevice;
}

namespace Vantrel {

class IReactiveScreenSleep;

/// Shows the camera as a mirror and, while it is visible, pulls a frame each frame, which makes the detectors report.
/// Their results are fractions of this item. It keeps the screen awake, and tells the device while it is shown. To have
/// frames without a picture, give it no size.
class CameraFeedback : public engine::Node {
    Q_OBJECT

public:
    explicit CameraFeedback(QQuickItem* parent = nullptr);

protected:
    void Created() override;
    void Start() override;
    void OnDestroy() override;

    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void FollowVisibility();
    void UpdateOutputTexture();
    std::uint8_t* Pixels();

    engine::Injected<ICameraController> cameraController_{this};
    engine::Injected<IReactiveScreenSleep> screenSleep_{this};
    engine::Injected<host::IVisionDevice> device_{this};
    CameraTransform cameraTransform_;
    QImage cameraFeed_;
    std::optional<std::int64_t> latestFrame_;
    std::optional<std::int64_t> shownFrame_;
    rx::Subscription wakeUp_;
};

} // namespace Vantrel
