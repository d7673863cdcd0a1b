/*
 * Checks the star count on both sides of each threshold, the first being 60: 60 diamonds earn
 * none, 61 earn one, and 999 stay at three.
 */
#include "core/worlds/WorldDescriptor.h"
#include "rewards/score/ScoreRules.h"

#include <gtest/gtest.h>

namespace Zorbel::Rewards {
namespace {

TEST(DiamondsToStars, AStarNeedsMoreThanItsThreshold) {
    WorldDescriptor world;
    world.firstStarThreshold = 60;
    const DiamondsToStarsConverter converter(world);
    for (const auto [diamonds, stars] :
         {std::pair{0, 0}, {60, 0}, {61, 1}, {120, 1}, {121, 2}, {180, 2}, {181, 3}, {999, 3}})
        EXPECT_EQ(converter.GetStars(diamonds), stars) << diamonds;
}

} // namespace
} // namespace Zorbel::Rewards
