/*
 * Pins down how tables treat equal keys, missing keys and JSON input, with a small enum as the
 * key.
 */
#include "foundation/tables/TableFile.h"

#include <gtest/gtest.h>

namespace Vantrel {
namespace {

DATA_ENUM(Fruit, Apple, Pear, Plum);
using Prices = ScriptableDictionary<Fruit, int>;

TEST(Tables, TheFirstOfEqualKeysDecidesAndAMissingKeyIsAnErrorOnlyWhenIndexed) {
    // The constructor keeps both entries, while Add drops the 3 because the key is taken, hence
    // the count of 2.
    Prices prices{{Fruit::Pear, 1}, {Fruit::Pear, 2}};
    prices.Add(Fruit::Pear, 3);
    EXPECT_EQ(prices[Fruit::Pear], 1);
    EXPECT_EQ(prices.Count(), 2);
    EXPECT_FALSE(prices.TryGetValue(Fruit::Plum));
    EXPECT_THROW(prices[Fruit::Plum], std::out_of_range);
}

TEST(Tables, ChangesReachTheFirstOfEqualKeysInItsPlace) {
    Prices prices{{Fruit::Pear, 1}, {Fruit::Plum, 2}, {Fruit::Pear, 3}};
    EXPECT_FALSE(prices.TrySetValue(Fruit::Apple, 9));
    EXPECT_TRUE(prices.TrySetValue(Fruit::Pear, 4));
    EXPECT_EQ(prices.Keys(), (std::vector{Fruit::Pear, Fruit::Plum, Fruit::Pear}));
    EXPECT_EQ(prices.Values(), (std::vector{4, 2, 3}));

    EXPECT_TRUE(prices.Contains({Fruit::Pear, 4}));
    EXPECT_FALSE(prices.Contains({Fruit::Pear, 3}));
    // The pair overload compares with the first Pear only, which holds 4, so the later entry with
    // 3 stays.
    EXPECT_FALSE(prices.Remove({Fruit::Pear, 3}));
    EXPECT_TRUE(prices.Remove(Fruit::Pear));
    // With the first Pear gone, the later one answers for the key.
    EXPECT_EQ(prices[Fruit::Pear], 3);
    EXPECT_FALSE(prices.Remove(Fruit::Apple));
    EXPECT_TRUE(prices.Remove({Fruit::Plum, 2}));
    prices.Clear();
    EXPECT_EQ(prices.Count(), 0);
    EXPECT_FALSE(prices.Remove(Fruit::Pear));
}

TEST(Tables, JsonKeepsTheAuthoredOrderAndRefusesAMisspeltKey) {
    // Plum is written first although Apple precedes it in the enum and in the alphabet, so sorting
    // by either would show.
    const auto prices = data::Deserialize<Prices>(R"({"Plum": 5, "Apple": 7})");
    EXPECT_EQ(prices.Keys(), (std::vector{Fruit::Plum, Fruit::Apple}));
    EXPECT_EQ(prices.Values(), (std::vector{5, 7}));
    EXPECT_THROW(data::Deserialize<Prices>(R"({"Plumb": 5})"), data::JsonError);
}

} // namespace
} // namespace Vantrel
