#include "brushing/beam/ParticleBeamPresenter.h"
#include "brushing/beam/ToothbrushBeamController.h"
#include "brushing/jaw/JawPresenter.h"
#include "brushing/monsters/ZoneMatch.h"
#include "core/geometry/CoordinateConverters.h"

namespace Zorbel::Brushing {

/// Aims `beam` from the brush head on the camera picture at the zone of `jaw` that the child is brushing.
class ToothbrushBeamPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::Brushing::JawPresenter*, jaw)
    ZORBEL_PROPERTY(QQuickItem*, feedbackOutputImage)
    ZORBEL_PROPERTY(Zorbel::Brushing::ParticleBeamPresenter*, beam)
    ZORBEL_PROPERTY(bool, beamToggled)

    void Install(di::Container& container) override { container.Bind<ToothbrushBeamController>(); }

    void Start() override {
        Follow(beamToggled, controller_->BeamToggled());
        controller_->CurrentZone().Skip(1).Subscribe(Life(), [this] { beam()->ChangeTarget(); });
        // Detections come with the camera's frames, but the jaw moves with ours.
        EachFrame([this](float) { Aim(); });
        controller_->BeamToggled().Subscribe(Life(), [this] { Aim(); });
    }

    void Aim() {
        const QPointF head =
            NormalizedRectToViewportConverter(feedbackOutputImage()).Convert(controller_->BrushHeadPosition());
        beam()->from.Set(ViewportToWorldSpaceConverter(beam()).Convert(head));
        beam()->to.Set(jaw()->Perch(controller_->CurrentZone().Value()).mapToItem(beam(), {}));
    }

    engine::Injected<ToothbrushBeamController> controller_{this};
};

ZORBEL_QML_TYPE(ToothbrushBeamPresenter);

} // namespace Zorbel::Brushing

#include "ToothbrushBeamPresenter.moc"
