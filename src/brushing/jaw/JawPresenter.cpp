/*
 * Keeps the 3D jaw, its paint and the items that follow its zones in step. `Created` subscribes to
 * the look, which gives both arches their meshes; `Start` connects cleanliness and moves, then
 * fades and arranges in every late frame. A move only changes the pose properties, and `Arrange`
 * carries them over to the arches, the camera and the items.
 */
#include "brushing/jaw/JawPresenter.h"

#include "brushing/gear/GearLooks.h"
#include "brushing/jaw/ArchGeometry.h"
#include "brushing/jaw/HighlightedTeethPresenter.h"
#include "brushing/jaw/model/ArchMesh.h"
#include "brushing/jaw/model/JawRig.h"
#include "core/timing/GameplaySequence.h"

namespace Zorbel::Brushing {

using Vantrel::MouthZone16;

namespace {

constexpr float kFadeSeconds = 0.4f;

} // namespace

ZORBEL_QML_TYPE(JawPresenter);

JawPresenter::JawPresenter() {
    // `SpawnPoint` and `Perch` use a zone's value as an index into these lists, so the zones have
    // to come in the order of their values, from 0 and without gaps.
    for (const MouthZone16 zone : data::EnumValues<MouthZone16>()) {
        const ZoneSpot spot = SpotOf(zone);
        perches_.push_back({zone, spot.perch, new QQuickItem(this)});
        spawnPoints_.push_back({zone, spot.position, new QQuickItem(this)});
    }
    // The points are the only children so far. This keeps them above later ones that have the
    // default z of 0.
    for (QQuickItem* point : childItems())
        point->setZ(1);
}

JawPresenter::~JawPresenter() = default;

void JawPresenter::SetCleanliness(MouthZone16 zone, Cleanliness cleanliness) {
    GeometryOf(zone).SetCleanliness(SlotOf(zone), cleanliness);
}

Cleanliness JawPresenter::CleanlinessOf(MouthZone16 zone) const {
    return GeometryOf(zone).CleanlinessOf(SlotOf(zone));
}

QQuickItem& JawPresenter::SpawnPoint(MouthZone16 zone) const {
    return *spawnPoints_.at(static_cast<std::size_t>(zone)).item;
}

QQuickItem& JawPresenter::Perch(MouthZone16 zone) const {
    return *perches_.at(static_cast<std::size_t>(zone)).item;
}

QPointF JawPresenter::ConvertMouthZoneToUIPosition(MouthZone16 zone, const QQuickItem& item) const {
    return SpawnPoint(zone).mapToItem(&item, {});
}

void JawPresenter::Created() {
    JawLook(Scope()).Subscribe(Life(), [this](const QVariantMap& look) { Wear(look); });
}

void JawPresenter::Start() {
    // Not sooner: a cleanliness controller fills its dictionary when its container is initialised.
    if (const auto* cleanliness = Scope().TryResolve<ITeethCleanlinessController>()) {
        teeth_ =
            std::make_unique<HighlightedTeethPresenter>(std::bind_front(&JawPresenter::SetCleanliness, this),
                                                        *cleanliness, Scope().TryResolve<IGameplaySequenceRunner>());
    }
    if (const auto* controller = Scope().TryResolve<IJawController>())
        controller->JawPosition().Subscribe(Life(), [this](JawAnimationParameters pose) { StartMove(pose); });

    // A full step shows the colours painted above at once, where the frames below would fade them
    // in.
    Fade(1);
    Arrange();
    EachLateFrame([this](float deltaTime) {
        // A frame of 0.1 seconds makes a quarter of the fade, so its length does not depend on the
        // frame rate.
        Fade(deltaTime / kFadeSeconds);
        Arrange();
    });
}

void JawPresenter::OnDestroy() {
    // This override takes the place of the base class's, which would have stopped the tween.
    StopTween();
    // It paints through a pointer to this jaw, so it must not outlast it.
    teeth_.reset();
}

ArchGeometry& JawPresenter::GeometryOf(MouthZone16 zone) const {
    return ArchOf(zone) == Arch::Upper ? *upper() : *lower();
}

void JawPresenter::Wear(const QVariantMap& look) {
    const JawSkin skin = JawSkin::From(look);
    upper()->SetMesh(BuildArch(Arch::Upper, skin));
    lower()->SetMesh(BuildArch(Arch::Lower, skin));
    dressed.Set(true);
    // New meshes can have other extremes, so they are framed again even if pose and size are as
    // before. `dressed` is set first because `Arrange` returns without it.
    arranged_.reset();
    Arrange();
}

void JawPresenter::Fade(float step) {
    upper()->Fade(step);
    lower()->Fade(step);
}

void JawPresenter::Arrange() {
    const std::pair wanted(Pose(), size());
    // An undressed jaw returns before the exchange, so nothing is noted as arranged. Otherwise the
    // new pose and size are stored and compared in one go, and an unchanged frame ends here.
    if (!dressed() || std::exchange(arranged_, wanted) == wanted)
        return;

    const JawCamera camera = TurnAndFrame(*upper(), *lower(), Pose());
    cameraPosition.Set(camera.position);
    cameraProjection.Set(camera.projection);

    // The picture is the largest square in the middle of the item: 400 by 300 gives a side of 300
    // and a corner at (50, 0).
    const qreal side = std::min(width(), height());
    const QPointF corner((width() - side) / 2, (height() - side) / 2);
    for (const auto* points : {&spawnPoints_, &perches_}) {
        for (const auto& [zone, position, item] : *points)
            item->setPosition(corner + side * camera.Project(GeometryOf(zone).rotation() * position));
    }
}

} // namespace Zorbel::Brushing
