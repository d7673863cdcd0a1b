/*
 * Paints the known cleanliness on construction and then, given a runner, moves a highlight from
 * zone to zone until the runner's end notification. The dictionary is held by reference and read
 * again when a zone is left, so it has to outlive this object.
 */
#include "brushing/jaw/HighlightedTeethPresenter.h"

#include "core/timing/GameplaySequence.h"

namespace Zorbel::Brushing {

HighlightedTeethPresenter::HighlightedTeethPresenter(Painter paint, const ITeethCleanlinessController& teethController,
                                                     const IGameplaySequenceRunner* sequenceRunner)
    : paint_(std::move(paint)), cleanliness_(teethController.CleanlinessByZoneDictionary()) {
    for (const auto& [zone, cleanliness] : cleanliness_)
        paint_(zone, cleanliness);
    if (sequenceRunner) {
        sequenceRunner->Zone()
            .TakeUntil(sequenceRunner->EndNotification())
            .Subscribe(life_, [this](Vantrel::MouthZone16 zone) { Prescribe(zone); });
    }
}

void HighlightedTeethPresenter::Prescribe(Vantrel::MouthZone16 zone) {
    // Empty before the first prescription, when there is no zone to restore.
    if (const auto previous = std::exchange(prescriptionZone_, zone)) {
        const Cleanliness* earned = cleanliness_.Find(*previous);
        paint_(*previous, earned ? *earned : Cleanliness::Dirty);
    }
    // Comes last, so that a zone prescribed twice in a row stays highlighted.
    paint_(zone, Cleanliness::Prescribed);
}

} // namespace Zorbel::Brushing
