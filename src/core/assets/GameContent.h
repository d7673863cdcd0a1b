#pragma once

#include "core/assets/AssetDownloadController.h"
#include "core/items/GearListLoaders.h"
#include "core/worlds/WorldDescriptor.h"

namespace Vantrel {
enum class AppSeason;
}

namespace Zorbel {

struct SoundLibrary;

/// The lists and descriptors that ship with the app: what `worlds.json` and `gear.json` name. They can be had before
/// any download, though the pictures they refer to still have to be loaded.
class GameContent {
public:
    using WorldListReference = engine::AssetReference<WorldDescriptorAssetList>;

    explicit GameContent(engine::AssetSystem& assets) : assets_(assets) {}

    /// The worlds of the map.
    static WorldListReference WorldsReference();
    /// Every world that has masks, with or without levels.
    static WorldListReference MaskWorldsReference();
    const WorldDescriptorAssetList& Worlds() const;
    const WorldDescriptorAssetList& MaskWorlds() const;

    const WorldDescriptor& FirstWorld() const;
    const WorldDescriptor& SeasonWorld(Vantrel::AppSeason season) const;
    /// The last island's world, in which the randomizer's brushings are played.
    const WorldDescriptor& LastWorld() const;
    const WorldDescriptor& TimedBrushingWorld() const;
    const WorldDescriptor& NoMaskWorld() const;
    /// Any world that a brushing can be played in, by its `Id`; null for none.
    const WorldDescriptor* FindWorld(const QString& id) const;
    const engine::Sprite& TimerIsland() const;

    JawDescriptorList Jaws() const;
    BeamDescriptorList Beams() const;
    const JawDescriptor& DefaultJaw() const;
    const BeamDescriptor& DefaultBeam() const;

    const SoundLibrary& Sounds() const;

    /// What start-up downloads. Only the worlds that are not on the map and the music are optional.
    DownloadableLists Downloads() const;

private:
    const WorldDescriptor& WorldAt(const QString& pointer) const;

    engine::AssetSystem& assets_;
};

} // namespace Zorbel
