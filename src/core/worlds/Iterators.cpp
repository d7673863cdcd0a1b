/*
 * Steps through worlds and their levels. Negative indices are refused at construction, while the
 * upper end is left to `IsValid` and to the checked access in `World`.
 */
#include "core/worlds/Iterators.h"

#include <stdexcept>

namespace Zorbel {
namespace {

int NotNegative(int index, const std::string& name) {
    return index >= 0 ? index : throw std::out_of_range(name + ": Index must be greater or equal than 0");
}

} // namespace

LevelIterator::LevelIterator(const IWorldDescriptor& world, int levelIndex)
    : world_(&world), position_(NotNegative(levelIndex, "levelIndex")) {}

WorldIterator::WorldIterator(WorldList worlds, int worldIndex)
    : worlds_(std::move(worlds)), position_(NotNegative(worldIndex, "worldIndex")) {}

bool WorldIterator::IsLevelInsideWorld(ProgressionPosition position) const {
    return position.worldIndex == position_ && position.levelIndex < World().LevelCount();
}

void WorldIterator::Next() {
    if (HasNext())
        ++position_;
}

ProgressionIterator::ProgressionIterator(WorldIterator world, LevelIterator level)
    : world_(std::move(world)), level_(level) {}

// `world_` is declared before `level_` and so is ready when `level_` asks it for its world. A
// world index past the list throws here.
ProgressionIterator::ProgressionIterator(ProgressionPosition position, WorldList worlds)
    : world_(std::move(worlds), position.worldIndex), level_(world_.World(), position.levelIndex) {}

// With worlds of 2 and 3 levels, {0, 1} goes to {1, 0}, and {1, 2} stays.
void ProgressionIterator::Next() {
    if (level_.HasNext()) {
        level_.Next();
    } else if (world_.HasNext()) {
        world_.Next();
        level_ = LevelIterator(world_.World(), 0);
    }
}

} // namespace Zorbel
