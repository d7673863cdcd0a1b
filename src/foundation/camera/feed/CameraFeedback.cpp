#include "foundation/camera/feed/CameraFeedback.h"

#include "foundation/camera/ScreenSleep.h"
#include "foundation/camera/native/VisionPlatform.h"
#include "platform/engine/art/LivePicture.h"
#include "platform/engine/stage/Stage.h"
#include "platform/engine/time/FrameLoop.h"

#include <QQuickWindow>

namespace Vantrel {
namespace {

constexpr std::chrono::seconds kStayAwakeDelay{3};

/// What the simulated child does while a key is held, and afterwards.
struct KeyAction {
    int key;
    const char* setting;
    const char* held;
    const char* released;
};

constexpr KeyAction kKeyActions[] = {
    {Qt::Key_F, "face", "off", "on"},     {Qt::Key_B, "brush", "off", "on"},    {Qt::Key_Q, "speed", "fast", "good"},
    {Qt::Key_S, "speed", "slow", "good"}, {Qt::Key_W, "zone", "wrong", "hint"}, {Qt::Key_E, "border", "close", "in"},
};

/// Takes a unit square about the origin to the view: turned upright, and flipped unless it is a mirror image already.
QMatrix4x4 PictureToView(CameraTransform camera, QSizeF view) {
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
    setAcceptedMouseButtons(Qt::LeftButton);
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
    if (window())
        window()->installEventFilter(this);
}

void CameraFeedback::OnDestroy() {
    wakeUp_ = {};
    ReleaseKeys();
    mouseUngrabEvent();
    if (screenSleep_)
        screenSleep_->Timeout().Set(host::IScreenSleep::kSystemSetting);
}

// A camera hidden again before the delay must not keep the screen awake afterwards.
void CameraFeedback::FollowVisibility() {
    wakeUp_ = {};
    if (isVisible())
        wakeUp_ = Loop().After(std::chrono::duration_cast<rx::Duration>(kStayAwakeDelay),
                               [this] { screenSleep_->Timeout().Set(host::IScreenSleep::kNeverSleep); });
    else
        screenSleep_->Timeout().Set(host::IScreenSleep::kSystemSetting);
}

void CameraFeedback::UpdateOutputTexture() {
    if (!isVisible())
        return;
    if (!size().isEmpty())
        cameraController_->SetViewAspect(width() / height());
    cameraController_->UpdateCameraPreview(cameraController_->CanDrawLater() ? nullptr : Pixels());
}

std::uint8_t* CameraFeedback::Pixels() {
    if (cameraFeed_.isNull()) {
        cameraFeed_ = QImage(kPreviewWidth, kPreviewHeight, QImage::Format_RGB888);
        cameraFeed_.fill(Qt::black);
    }
    return cameraFeed_.bits();
}

QSGNode* CameraFeedback::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    if (!latestFrame_ || IsDestroyed() || size().isEmpty())
        return oldNode;

    auto* placement = static_cast<QSGTransformNode*>(oldNode);
    if (!placement) {
        placement = new QSGTransformNode;
        auto* picture = new engine::LivePicture({kPreviewWidth, kPreviewHeight}, *window());
        picture->setRect(-0.5, -0.5, 1, 1);
        placement->appendChildNode(picture);
        shownFrame_.reset();
    }
    placement->setMatrix(PictureToView(cameraTransform_, size()));

    if (std::exchange(shownFrame_, latestFrame_) != latestFrame_) {
        if (cameraController_->CanDrawLater())
            engine::Guard([this] { cameraController_->DrawPreview(Pixels()); });
        static_cast<engine::LivePicture*>(placement->firstChild())->Show(cameraFeed_);
    }
    return placement;
}

void CameraFeedback::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    Node::geometryChange(newGeometry, oldGeometry);
    update();
}

void CameraFeedback::mousePressEvent(QMouseEvent* event) {
    setKeepMouseGrab(true);
    mouseMoveEvent(event);
}

void CameraFeedback::mouseMoveEvent(QMouseEvent* event) {
    const QPointF place = engine::Stage::ToFraction(*this, event->position());
    Steer("pointer", QString("%1,%2").arg(place.x()).arg(place.y()));
}

void CameraFeedback::mouseUngrabEvent() {
    if (keepMouseGrab())
        Steer("pointer", "off");
    setKeepMouseGrab(false);
}

// The keys are watched at the window, so that they work whichever item has the focus.
bool CameraFeedback::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::FocusOut)
        ReleaseKeys();
    if (IsDestroyed() || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return false;

    const auto& key = static_cast<QKeyEvent&>(*event);
    const auto action = std::ranges::find(kKeyActions, key.key(), &KeyAction::key);
    if (action == std::end(kKeyActions) || key.isAutoRepeat())
        return false;
    if (event->type() == QEvent::KeyPress && isVisible() && heldKeys_.insert(action->key).second)
        Steer(action->setting, action->held);
    else if (event->type() == QEvent::KeyRelease && heldKeys_.erase(action->key))
        Steer(action->setting, action->released);
    return false;
}

void CameraFeedback::ReleaseKeys() {
    for (const KeyAction& action : kKeyActions) {
        if (heldKeys_.erase(action.key))
            Steer(action.setting, action.released);
    }
}

void CameraFeedback::Steer(const QString& key, const QString& value) {
    if (platform_)
        engine::Guard([&] { platform_->Steer(key, value); });
}

} // namespace Vantrel
