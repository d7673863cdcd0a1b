#pragma once

#include "core/worlds/IWorldDescriptor.h"
#include "core/worlds/ProgressionPosition.h"

namespace Zorbel {

/// Walks the levels of one world. `Next` may step past the last one, which `IsValid` then tells.
class LevelIterator {
public:
    LevelIterator(const IWorldDescriptor& world, int levelIndex);

    int Position() const { return position_; }
    bool HasNext() const { return position_ < world_->LevelCount() - 1; }
    bool IsValid() const { return position_ < world_->LevelCount(); }
    void Next() { ++position_; }

private:
    const IWorldDescriptor* world_;
    int position_;
};

/// Walks a list of worlds and stays on the last one.
class WorldIterator {
public:
    WorldIterator(WorldList worlds, int worldIndex);

    int Position() const { return position_; }
    const IWorldDescriptor& World() const { return *worlds_.at(position_); }
    bool HasNext() const { return position_ < std::ssize(worlds_) - 1; }
    bool IsLevelInsideWorld(ProgressionPosition position) const;
    void Next();

private:
    WorldList worlds_;
    int position_;
};

/// Walks every level of every world in playing order and stays on the last one.
class ProgressionIterator {
public:
    ProgressionIterator(WorldIterator world, LevelIterator level);
    ProgressionIterator(ProgressionPosition position, WorldList worlds);

    ProgressionPosition Position() const { return {world_.Position(), level_.Position()}; }
    bool HasNext() const { return level_.HasNext() || world_.HasNext(); }
    void Next();

private:
    WorldIterator world_;
    LevelIterator level_;
};

} // namespace Zorbel
