#pragma once

namespace di {
class Container;
}

namespace Zorbel {

/// For the app: the conflict solver, `IReactiveGameProgressRepository`, `ISyncService`, `IProfileCreationController`,
/// `ProfileColorController`, `PendingRewards`, and the rules: `IProgressComputer`, `IWorldProgressComputer`,
/// `IMaskUnlockedComputer`, `IShopItemUnlockedComputer` and `StarfishComputer`.
///
/// `ReactiveGameProgress` is the current profile's at each injection, and not bound while there is none.
void GameProgressInstaller(di::Container& container);

/// For a scene: the `IBrushingMaskLoader` of every world that has masks.
void MaskLoaderInstaller(di::Container& container);
/// For a scene that has `GearListInstaller`: the `IJawSelector` and `IBeamSelector` of what the child has equipped.
void EquippedGearInstaller(di::Container& container);

} // namespace Zorbel
