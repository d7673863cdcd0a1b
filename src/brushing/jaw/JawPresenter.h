#pragma once

#include "brushing/jaw/Cleanliness.h"
#include "brushing/jaw/JawAnimationPresenter.h"

namespace Zorbel::Brushing {

/// The 3D jaw, which a blueprint places as `Jaw {}`. It takes what its container offers, all of it optional:
///
///  - its skin from an `IJawSelector` or an `IJawDescriptor`, and else is the default jaw;
///  - its colours from an `ITeethCleanlinessController`, and else is clean;
///  - the zone to highlight from an `IGameplaySequenceRunner`;
///  - its moves from an `IJawController`.
class JawPresenter : public JawAnimationPresenter {
    Q_OBJECT

public:
    /// Fades the zone to its new colour.
    void SetCleanliness(Vantrel::MouthZone16 zone, Cleanliness cleanliness);
    Cleanliness CleanlinessOf(Vantrel::MouthZone16 zone) const;

    /// An item without size that stays on the zone as the jaw moves: the parent for whatever sits there.
    QQuickItem& SpawnPoint(Vantrel::MouthZone16 zone) const;
    /// Where the zone is now, in fractions of the window from its bottom left.
    QPointF ConvertMouthZoneToScreenPosition(Vantrel::MouthZone16 zone) const;
    /// Where the zone is now, in the pixels of `item`.
    QPointF ConvertMouthZoneToUIPosition(Vantrel::MouthZone16 zone, const QQuickItem& item) const;
};

} // namespace Zorbel::Brushing
