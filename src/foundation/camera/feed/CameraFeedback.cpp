/*
 * Draws the camera preview as a scene graph node, in two steps. On each loop frame, while visible,
 * the item asks the controller for a new frame; the timestamp that comes back through
 * `LatestFrame` schedules a repaint if it has changed. The paint step then places the picture and
 * uploads the pixels. Visibility also drives the device and the screen timeout, so hiding the item
 * stops the frames as well.
 */
#include "foundation/camera/feed/CameraFeedback.h"

#include "foundation/camera/ScreenSleep.h"
#include "foundation/camera/native/VisionApi.h"
#include "platform/engine/art/LivePicture.h"
#include "platform/engine/stage/Stage.h"
#include "platform/engine/time/FrameLoop.h"
#include "platform/host/Vision.h"

namespace Vantrel {
namespace {

constexpr std::chrono::seconds kStayAwakeDelay{3};

/// Takes a unit square about the origin to the view: turned upright, and flipped unless it is a mirror image already.
QMatrix4x4 PictureToView(CameraTransform camera, QSizeF view) {
    // These calls act on a point in reverse order: rotation, scale, then shift. Turning the square
    // before stretching it keeps a quarter turn filling the view. Unmirrored, unrotated and in a
    // 400 by 300 view, (-0.5, -0.5) lands on (400, 0), so left becomes right.
    QMatrix4x4 matrix;
    matrix.translate(view.width() / 2, view.height() / 2);
    matrix.scale(camera.mirrored ? view.width() : -view.width(), view.height());
    matrix.rotate(camera.rotation, 0, 0, 1);
    return matrix;
}

} // namespace

ZORBEL_QML_TYPE(CameraFeedback);

CameraFeedback::CameraFeedback(QQuickItem* parent) : Node(parent) {
    setFlag(ItemHasContents);
}

void CameraFeedback::Created() {
    On(this, &QQuickItem::visibleChanged, [this] { FollowVisibility(); });
    if (isVisible())
        FollowVisibility();
}

void CameraFeedback::Start() {
    cameraTransform_ = cameraController_->GetCameraTransform();
    cameraController_->LatestFrame().Subscribe(Life(), [this](std::int64_t frame) {
        if (std::exchange(latestFrame_, frame) != frame)
            update();
    });
    EachFrame([this](float) { UpdateOutputTexture(); });
}

void CameraFeedback::OnDestroy() {
    wakeUp_ = {};
    if (device_)
        device_->Hide(*this);
    if (screenSleep_)
        screenSleep_->Timeout().Set(host::IScreenSleep::kSystemSetting);
}

// A camera hidden again before the delay must not keep the screen awake afterwards.
void CameraFeedback::FollowVisibility() {
    wakeUp_ = {};
    if (isVisible()) {
        device_->Show(*this);
        wakeUp_ = Loop().After(std::chrono::duration_cast<rx::Duration>(kStayAwakeDelay),
                               [this] { screenSleep_->Timeout().Set(host::IScreenSleep::kNeverSleep); });
    } else {
        device_->Hide(*this);
        screenSleep_->Timeout().Set(host::IScreenSleep::kSystemSetting);
    }
}

void CameraFeedback::UpdateOutputTexture() {
    // Null asks for no pixels: a device that draws later fills the buffer in `updatePaintNode`
    // instead.
    if (isVisible())
        cameraController_->UpdateCameraPreview(device_->DrawsLater() ? nullptr : Pixels());
}

std::uint8_t* CameraFeedback::Pixels() {
    if (cameraFeed_.isNull()) {
        cameraFeed_ = QImage(kPreviewWidth, kPreviewHeight, QImage::Format_RGB888);
        cameraFeed_.fill(Qt::black);
    }
    return cameraFeed_.bits();
}

QSGNode* CameraFeedback::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    // Returning the old node keeps whatever was on show; before the first frame that is nothing.
    if (!latestFrame_ || IsDestroyed() || size().isEmpty())
        return oldNode;

    auto* placement = static_cast<QSGTransformNode*>(oldNode);
    if (!placement) {
        placement = new QSGTransformNode;
        auto* picture = new engine::LivePicture({kPreviewWidth, kPreviewHeight}, *window());
        picture->setRect(-0.5, -0.5, 1, 1);
        placement->appendChildNode(picture);
        // A new node has no picture yet. Without the reset, an already shown timestamp would leave
        // it empty until the next frame.
        shownFrame_.reset();
    }
    placement->setMatrix(PictureToView(cameraTransform_, size()));

    // A repaint caused only by a resize changes the matrix and skips the upload.
    if (std::exchange(shownFrame_, latestFrame_) != latestFrame_) {
        if (device_->DrawsLater())
            engine::Guard([this] { device_->Draw(Pixels()); });
        static_cast<engine::LivePicture*>(placement->firstChild())->Show(cameraFeed_);
    }
    return placement;
}

void CameraFeedback::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    Node::geometryChange(newGeometry, oldGeometry);
    update();
}

} // namespace Vantrel
