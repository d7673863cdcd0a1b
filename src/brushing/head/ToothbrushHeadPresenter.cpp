#include "brushing/head/ToothbrushHeadController.h"
#include "foundation/camera/Detectors.h"
#include "platform/engine/nodes/Node.h"
#include "platform/engine/stage/Stage.h"

namespace Zorbel::Brushing {

/// Lies over the camera picture and tells its blueprint where on it the brush head is.
class ToothbrushHeadPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(bool, seen)
    ZORBEL_PROPERTY(QPointF, brushHeadPosition)

    void Install(di::Container& container) override { container.Bind<ToothbrushHeadController>(); }

    void Start() override {
        Follow(seen, controller_->ToothbrushHeadVisibility());
        EachLateFrame([this](float) {
            brushHeadPosition.Set(engine::Stage::ToPixels(*this, controller_->ToothbrushHeadPosition().Value()));
        });
    }

    engine::Injected<ToothbrushHeadController> controller_{this};
};

ZORBEL_QML_TYPE(ToothbrushHeadPresenter);

} // namespace Zorbel::Brushing

#include "ToothbrushHeadPresenter.moc"
