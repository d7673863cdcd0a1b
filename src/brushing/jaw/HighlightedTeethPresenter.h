#pragma once

#include "brushing/jaw/Cleanliness.h"

namespace Zorbel {
class IGameplaySequenceRunner;
}

namespace Zorbel::Brushing {

/// Paints each zone with its cleanliness, once. With a runner it also highlights the prescribed zone, which shows how
/// clean it has become when the prescription moves on.
class HighlightedTeethPresenter {
public:
    using Painter = std::function<void(Vantrel::MouthZone16, Cleanliness)>;

    HighlightedTeethPresenter(Painter paint, const ITeethCleanlinessController& teethController,
                              const IGameplaySequenceRunner* sequenceRunner);

private:
    void Prescribe(Vantrel::MouthZone16 zone);

    Painter paint_;
    const rx::ReactiveDictionary<Vantrel::MouthZone16, Cleanliness>& cleanliness_;
    std::optional<Vantrel::MouthZone16> prescriptionZone_;
    rx::Lifetime life_;
};

} // namespace Zorbel::Brushing
