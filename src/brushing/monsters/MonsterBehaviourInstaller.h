#pragma once

namespace di {
class Container;
}

namespace Zorbel::Brushing {

/// Binds the `IGameplaySequenceRunner` over a sequence drawn from sequences.json, the `MonsterBehaviour` and the eager
/// `BrushDetectorHintUpdater`. It needs a `Ticker`, the int "Webservices.BrushingDuration", an `IBrushDetector`, an
/// `IZoneMatchChecker` and an `IPauseController`.
void MonsterBehaviourInstaller(di::Container& container);

} // namespace Zorbel::Brushing
