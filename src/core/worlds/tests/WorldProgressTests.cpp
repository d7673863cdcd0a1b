/*
 * Runs the progression and starfish rules against real progress data. The fixture offers three
 * worlds of four levels, priced at 0, 5 and 30 stars, and each test changes one progress object
 * step by step. Later expectations rest on the state left by earlier calls, so the order of the
 * statements matters.
 */
#include "core/worlds/StarfishComputer.h"
#include "core/worlds/WorldDescriptor.h"
#include "core/worlds/WorldProgressComputer.h"

#include <gtest/gtest.h>

namespace Zorbel {
namespace {

WorldDescriptor FourLevels(WorldEnum name, int starsToUnlock) {
    WorldDescriptor world;
    world.world = name;
    world.levelsCount = 4;
    world.starsToUnlock = starsToUnlock;
    return world;
}

class WorldProgression : public testing::Test {
protected:
    using At = ProgressionPosition;

    const WorldDescriptor bathroom = FourLevels(WorldEnum::Bathroom, 0);
    const WorldDescriptor jungle = FourLevels(WorldEnum::Jungle, 5);
    const WorldDescriptor ice = FourLevels(WorldEnum::Ice, 30);
    const WorldList worlds{&bathroom, &jungle, &ice};
    const std::unique_ptr<IWorldProgressComputer> rules = MakeWorldProgressComputer();
    ReactiveGameProgress progress;
};

TEST_F(WorldProgression, WalksEveryLevelInOrderAndStaysOnTheLast) {
    EXPECT_EQ(rules->LastPlayedProgressionPosition(progress, worlds), std::nullopt);
    // Locking before anything was played must change nothing, since the loop below still expects
    // to start at {0, 0}.
    rules->LockLastLevelPlayed(progress, worlds);
    for (int played = 0; played < 12; ++played) {
        // Four levels to a world turn the running count into a position: played = 5 gives {1, 1}.
        EXPECT_EQ(rules->NextLevelPosition(progress, worlds), (At{played / 4, played % 4}));
        EXPECT_FALSE(rules->HasCompletedLastLevel(progress, worlds));
        rules->CompleteNextLevel(progress, worlds);
    }
    EXPECT_EQ(rules->NextLevelPosition(progress, worlds), (At{2, 3}));
    EXPECT_EQ(rules->ComputeNextLevel(progress, ice), 3);
    EXPECT_TRUE(rules->HasCompletedLastLevel(progress, worlds));

    // Unlocking everything at once must leave the same data as completing the twelve levels one by
    // one.
    ReactiveGameProgress cheated;
    rules->UnlockAll(cheated, worlds);
    EXPECT_EQ(cheated.ToGameProgress(), progress.ToGameProgress());

    // Taking back {2, 3} leaves {2, 2} as the last played level, so ice is no longer complete
    // while jungle still is.
    rules->LockLastLevelPlayed(progress, worlds);
    EXPECT_EQ(rules->LastPlayedProgressionPosition(progress, worlds), (At{2, 2}));
    EXPECT_FALSE(HasCompletedWorld(progress, ice));
    EXPECT_TRUE(HasCompletedWorld(progress, jungle));
}

TEST_F(WorldProgression, StarsFillTheGapBeforeThemAndNeverFall) {
    // Each pair is the stars given and the stars then kept. The order matters: 1 comes after 2 to
    // show that a lower score is dropped, and 4 is out of range.
    for (const auto [stars, kept] : {std::pair{2, 2}, {1, 2}, {4, 2}, {3, 3}}) {
        rules->UpdateLevelStars(progress, bathroom, 2, stars);
        EXPECT_EQ(progress.progression.At("Bathroom"), (WorldProgress{{{0}, {0}, {kept}}}));
    }
    // Only the third level has stars, 3 of a possible 4 * 3 = 12. Level 3 has no entry yet and
    // reads as 0.
    EXPECT_EQ(rules->ComputeWorldStars(progress, bathroom), (WorldStars{3, 12}));
    EXPECT_EQ(rules->ComputeLevelStars(progress, bathroom, 3), 0);
}

TEST_F(WorldProgression, StarsOfListedWorldsOpenTheWorldsAhead) {
    // Bathroom's 3 + 2 stars just meet jungle's price of 5. Farm is not in the list, and its 45
    // stars must not count, or ice would open at 30.
    progress.UpdateFrom({.progression = {{"Bathroom", {{{3}, {2}}}}, {"Farm", {std::vector<LevelProgress>(15, {3})}}}});
    EXPECT_EQ(rules->NextProgressionPosition(progress, worlds), (At{1, 0}));

    rules->UnlockWorldsWithStars(progress, worlds, 1);
    EXPECT_FALSE(rules->HasUnlockedWorld(progress, jungle));
    rules->UnlockWorldsWithStars(progress, worlds, 0);
    EXPECT_TRUE(rules->HasUnlockedWorld(progress, jungle));
    EXPECT_FALSE(rules->HasUnlockedWorld(progress, ice));
    // With jungle unlocked, the next position falls back to the level after bathroom's two played
    // ones, while the last unlocked position still goes by stars alone.
    EXPECT_EQ(rules->NextProgressionPosition(progress, worlds), (At{0, 2}));
    EXPECT_EQ(rules->LastUnlockedPosition(progress, worlds), (At{1, 0}));

    // Zero stars still complete the level, so play goes on from jungle although bathroom has
    // unplayed levels.
    rules->UpdateLevelStars(progress, jungle, 0, 0);
    EXPECT_EQ(rules->NextLevelPosition(progress, worlds), (At{1, 1}));
}

TEST_F(WorldProgression, TheFifthStarfishPaysOnce) {
    using enum Starfish;
    const StarfishComputer starfishes;
    // Fifth is found third here: the payment must depend on having all five, not on which one
    // comes last.
    for (const Starfish found : {Third, First, Fifth, Second})
        EXPECT_TRUE(starfishes.UnlockStarfish(progress, ice, found));
    EXPECT_EQ(progress.diamonds.Value(), 0);
    EXPECT_TRUE(starfishes.UnlockStarfish(progress, ice, Fourth));
    EXPECT_FALSE(starfishes.UnlockStarfish(progress, ice, Fourth));
    EXPECT_EQ(progress.diamonds.Value(), 150);
}

} // namespace
} // namespace Zorbel
