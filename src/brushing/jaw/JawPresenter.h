#pragma once

#include "brushing/jaw/Cleanliness.h"
#include "brushing/jaw/JawAnimationPresenter.h"

#include <QMatrix4x4>

Q_MOC_INCLUDE("brushing/jaw/ArchGeometry.h")

namespace Zorbel::Brushing {

class ArchGeometry;
class HighlightedTeethPresenter;

/// The 3D jaw, which a blueprint places as `Jaw {}`. It takes what its container offers, all of it optional:
///
///  - its skin from an `IJawSelector` or an `IJawDescriptor`, and else is the default jaw;
///  - its colours from an `ITeethCleanlinessController`, and else is clean;
///  - the zone to highlight from an `IGameplaySequenceRunner`;
///  - its moves from an `IJawController`.
class JawPresenter : public JawAnimationPresenter {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::Brushing::ArchGeometry*, upper)
    ZORBEL_PROPERTY(Zorbel::Brushing::ArchGeometry*, lower)
    ZORBEL_PROPERTY(QVector3D, cameraPosition)
    ZORBEL_PROPERTY(QMatrix4x4, cameraProjection)
    /// Whether it has a skin yet, and so can be seen.
    ZORBEL_PROPERTY(bool, dressed)

public:
    JawPresenter();
    ~JawPresenter() override;

    /// Fades the zone to its new colour.
    void SetCleanliness(Vantrel::MouthZone16 zone, Cleanliness cleanliness);
    Cleanliness CleanlinessOf(Vantrel::MouthZone16 zone) const;

    /// An item without size that stays on the zone as the jaw moves: the parent for whatever sits there.
    QQuickItem& SpawnPoint(Vantrel::MouthZone16 zone) const;
    /// The same right beside the zone, for the middle of something large that must not hide it.
    QQuickItem& Perch(Vantrel::MouthZone16 zone) const;
    /// Where the zone is now, in the pixels of `item`.
    QPointF ConvertMouthZoneToUIPosition(Vantrel::MouthZone16 zone, const QQuickItem& item) const;

private:
    struct JawSpawnPoint {
        Vantrel::MouthZone16 zone;
        QVector3D position;
        QQuickItem* item;
    };

    void Created() override;
    void Start() override;
    void OnDestroy() override;
    ArchGeometry& GeometryOf(Vantrel::MouthZone16 zone) const;
    void Wear(const QVariantMap& look);
    void Fade(float step);
    void Arrange();

    std::vector<JawSpawnPoint> spawnPoints_;
    std::vector<JawSpawnPoint> perches_;
    std::unique_ptr<HighlightedTeethPresenter> teeth_;
    /// What the arches, the camera and the spawn points were last arranged for.
    std::optional<std::pair<JawAnimationParameters, QSizeF>> arranged_;
};

} // namespace Zorbel::Brushing
