/*
 * Turns a list of worlds into a column of items sorted by world index, however the loads finish. A
 * window around the current world is requested first, then two routines walk outwards from it.
 * Both paths meet in `GenerateSingleWorld`, and the starting call must come first because it
 * stores the list that the routines walk.
 */
#include "worldmap/map/WorldMapGenerator.h"

namespace Zorbel::WorldMap {

WorldMapItemPtr WorldMapGenerator::GetItem(int worldIndex) const {
    const auto found = std::ranges::find(loadedWorlds_, worldIndex, &WorldMapItem::index);
    return found == loadedWorlds_.end() ? nullptr : *found;
}

int WorldMapGenerator::GenerateStartingWorlds(WorldList worlds, int worldCount, int currentIndex) {
    worlds_ = std::move(worlds);
    const int total = static_cast<int>(worlds_.size());
    const int count = std::min(worldCount, total);
    // The window slides at the ends instead of shrinking: 8 worlds, 3 wanted and world 7 current
    // give 7 - 1 = 6, clamped to 5, so 5, 6 and 7 are requested.
    const int first = std::clamp(currentIndex - count / 2, 0, total - count);
    for (int index = first; index < first + count; ++index)
        GenerateSingleWorld(index);
    return count;
}

void WorldMapGenerator::GenerateRemainingWorlds(int currentIndex) {
    for (const int step : {-1, 1})
        life_.Add(engine::Run(loop_, GenerateOutwards(currentIndex, step)));
}

engine::Routine WorldMapGenerator::GenerateOutwards(int from, int step) {
    for (int index = from + step; index >= 0 && index < std::ssize(worlds_); index += step) {
        co_await engine::NextFrame{};
        GenerateSingleWorld(index);
    }
}

void WorldMapGenerator::GenerateSingleWorld(int index) {
    // An index stays in the set even after its load has failed for good, so a later pass does not
    // request it again.
    if (requestedWorlds_.insert(index).second)
        LoadWorldAsync(index, kRetries);
}

void WorldMapGenerator::LoadWorldAsync(int index, int retriesLeft) {
    const IWorldDescriptor* world = worlds_[index];
    assets_.LoadAsset(world->WorldAsset()).Subscribe(life_, [=, this](const engine::BlueprintData* island) {
        if (!island) {
            if (retriesLeft > 0)
                LoadWorldAsync(index, retriesLeft - 1);
        } else if (WorldPresenter* presenter = makeIsland_(*world, *island)) {
            InsertInLoadedWorldList(std::make_shared<WorldMapItem>(WorldMapItem{index, world, presenter}));
        }
    });
}

void WorldMapGenerator::InsertInLoadedWorldList(WorldMapItemPtr item) {
    const auto next = std::ranges::upper_bound(loadedWorlds_, item->index, {}, &WorldMapItem::index);
    loadedWorlds_.Insert(static_cast<int>(next - loadedWorlds_.begin()), std::move(item));
}

} // namespace Zorbel::WorldMap
