#pragma once

#include "foundation/camera/Camera.h"
#include "platform/engine/nodes/Node.h"

#include <QImage>
#include <set>

namespace Vantrel {

class IReactiveScreenSleep;
class VisionPlatform;

/// Shows the camera as a mirror and, while it is visible, pulls a frame each frame, which makes the detectors report.
/// Their results are fractions of this item. It keeps the screen awake, and hands pointer and keys to the simulated
/// child. To have frames without a picture, give it no size.
class CameraFeedback : public engine::Node {
    Q_OBJECT

public:
    explicit CameraFeedback(QQuickItem* parent = nullptr);

protected:
    void Created() override;
    void Start() override;
    void OnDestroy() override;

    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void mouseReleaseEvent(QMouseEvent*) override { mouseUngrabEvent(); }
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    bool eventFilter(QObject*, QEvent* event) override;

private:
    void FollowVisibility();
    void UpdateOutputTexture();
    std::uint8_t* Pixels();
    void Steer(const QString& key, const QString& value);
    void ReleaseKeys();

    engine::Injected<ICameraController> cameraController_{this};
    engine::Injected<IReactiveScreenSleep> screenSleep_{this};
    engine::MaybeInjected<VisionPlatform> platform_{this};
    CameraTransform cameraTransform_;
    QImage cameraFeed_;
    std::optional<std::int64_t> latestFrame_;
    std::optional<std::int64_t> shownFrame_;
    std::set<int> heldKeys_;
    rx::Subscription wakeUp_;
};

} // namespace Vantrel
