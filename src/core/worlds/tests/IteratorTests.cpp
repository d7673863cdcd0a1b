/*
 * Checks the level and world iterators against small descriptors built in place, covering the
 * order of the walk, its stop at the final level, and the bounds of a world.
 */
#include "core/worlds/Iterators.h"
#include "core/worlds/WorldDescriptor.h"

#include <gtest/gtest.h>

namespace Zorbel {
namespace {

TEST(WorldIterators, WalkEveryLevelInOrderAndStayOnTheLast) {
    WorldDescriptor first, second;
    first.levelsCount = 3;
    second.levelsCount = 2;
    // The starting position is not part of the walk: from {0, 1} the first step already gives {0,
    // 2}.
    ProgressionIterator iterator({0, 1}, {&first, &second});
    std::vector<ProgressionPosition> walked;
    while (iterator.HasNext()) {
        iterator.Next();
        walked.push_back(iterator.Position());
    }
    EXPECT_EQ(walked, (std::vector<ProgressionPosition>{{0, 2}, {1, 0}, {1, 1}}));
    // One more step at the end must leave the position at {1, 1}.
    iterator.Next();
    EXPECT_EQ(iterator.Position(), walked.back());

    const WorldIterator world({&first, &second}, 1);
    EXPECT_TRUE(world.IsLevelInsideWorld({1, 1}));
    EXPECT_FALSE(world.IsLevelInsideWorld({1, 2}) || world.IsLevelInsideWorld({0, 0}));
}

TEST(WorldIterators, ALevelMayStepPastTheEndButNotStartBeforeTheBeginning) {
    const WorldDescriptor world;
    LevelIterator level(world, 14);
    // Index 14 is the last level of a default descriptor, so it is valid yet has no next.
    EXPECT_TRUE(level.IsValid() && !level.HasNext());
    level.Next();
    EXPECT_FALSE(level.IsValid());
    EXPECT_THROW(LevelIterator(world, -1), std::out_of_range);
    EXPECT_THROW(WorldIterator({&world}, -1), std::out_of_range);
}

} // namespace
} // namespace Zorbel
