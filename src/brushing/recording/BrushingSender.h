#pragma once

#include "playerdata/recording/VantrelGames.h"

namespace di {
class Container;
}

namespace Zorbel::Brushing {

/// For a screen with an `IGameplaySequenceRunner` and an `IPauseMenuController`: binds the `IBrushingAccumulator`, and
/// has its record stored and uploaded when the brushing ends or is abandoned, unless it lasted under 10 seconds.
void BrushingSenderInstaller(di::Container& container, Vantrel::VantrelGames game);

/// For such a screen: binds the `IBackFromBackgroundController` that keeps the brushing so far while the app is in the
/// background, from where it may never return.
void InterruptedBrushingInstaller(di::Container& container);

} // namespace Zorbel::Brushing
