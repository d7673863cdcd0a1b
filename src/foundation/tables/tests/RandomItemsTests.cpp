/*
 * Checks that a draw skips the ignored index and fails when nothing else is left.
 */
#include "foundation/tables/RandomItems.h"

#include <gtest/gtest.h>

namespace Vantrel {
namespace {

TEST(RandomItems, ReachEveryItemButTheIgnoredOne) {
    engine::Random random(1);
    const std::vector<int> items = GenerateRandomSequence(random, 3);
    std::set<int> drawn;
    int index = 0;
    // Ignoring index 1 of 3 leaves draws of 0 and 1, and the 1 is moved up to 2.
    for (int i = 0; i < 50; ++i)
        drawn.insert(GetRandomItem(random, items, index, 1));
    EXPECT_EQ(drawn, (std::set{items[0], items[2]}));
    EXPECT_THROW(GetRandomItem(random, std::vector{7}, index, 0), std::out_of_range);
}

} // namespace
} // namespace Vantrel
