/*
 * Tests the rules of the missions against the content of the app. The fixture loads the worlds and
 * the mission map and gives the rules a clock that the tests can move. The tests check what each
 * category counts, how a claim is recorded and opens the next mission, whether a child who has
 * done everything can claim them all, and whether each mission has its icon and texts.
 */
#include "core/assets/tests/ContentFixture.h"
#include "core/worlds/WorldListLoader.h"
#include "core/worlds/WorldProgressComputer.h"
#include "platform/data/Json.h"
#include "rewards/missions/MissionsProgressComputer.h"

#include <QFile>

namespace Zorbel::Rewards {
namespace {

using enum MissionName;

class MissionRules : public ContentFixture {
protected:
    MissionRules() {
        WorldListInstaller(app);
        const auto& loaded = app.Resolve<IWorldListLoader>().LoadedWorldList();
        // The list is loaded over several frames and is empty until then, so reading it without
        // this wait would throw.
        frames.StepUntil([&] { return loaded.Value().has_value(); });
        worlds = loaded.Value().value();
    }

    /// The progression of a mission, as if it were current.
    int Progression(MissionName name, const GameProgress& progress, int streak = 0) {
        MissionDefinition mission = missions[name];
        // A mission that names itself as the one before it waits for no other claim. It is also
        // alone in the map, so the first result is its own, and `at` throws if there is none.
        mission.previousMission = name;
        return rules.GetCurrentMissionsProgression(ReactiveGameProgress(progress), {{name, mission}}, worlds, streak)
            .at(0)
            .progression;
    }

    const MissionMap missions = LoadMissionMap();
    const MissionsProgressComputer rules{clock};
    WorldList worlds;
};

// Progressions are not cut off at the objective: 12 brushings count as 12 of 7. Ten levels gets 3,
// from two levels in Jungle and one in Ice with a 3, while the 2 and the fifteen 1s do not count.
// Five starfishes gets 6, as 31 has five bits set and `Third` adds one. The gift is not among the
// 2 bought masks, and the streak of -1 comes through as it is.
TEST_F(MissionRules, EachCategoryCountsItsOwnThing) {
    const WorldProgress whole{std::vector<LevelProgress>(15, {1})};
    const GameProgress progress{
        .brushCount = 12,
        .unlockedMasks = {"gift"},
        .shopUnlockedMasks = {"a", "b"},
        .picturedMasks = {"a"},
        .progression = {{"Bathroom", whole}, {"Jungle", {{{3}, {2}, {3}}}}, {"Ice", {{{3}}}}},
        .starfishes = {{"Bathroom", Starfish{31}}, {"Jungle", Starfish::Third}},
    };
    for (const auto [name, expected] : {std::pair{BrushSevenTimes, 12},
                                        {CompleteBathroom, 1},
                                        {CompleteJungle, 0},
                                        {CompleteSpace, 0},
                                        {ReachThreeDays, -1},
                                        {CompleteTenLevels, 3},
                                        {FindFiveStarfishes, 6},
                                        {BuyThreeMasks, 2},
                                        {TakeFivePictures, 1}})
        EXPECT_EQ(Progression(name, progress, -1), expected) << data::EnumName(name).toStdString();
}

TEST_F(MissionRules, AClaimIsRecordedOnceAndOpensTheNextOfItsChain) {
    ReactiveGameProgress progress;
    EXPECT_FALSE(rules.HasFirstClaimableMission(progress, missions, worlds, 0));
    progress.brushCount.Set(2);
    EXPECT_TRUE(rules.HasFirstClaimableMission(progress, missions, worlds, 0));

    const QDateTime claimedAt = clock.Now();
    EXPECT_TRUE(rules.ClaimMission(progress, missions[BrushOneTime]));
    // The time moves on so that a second claim which overwrote the first would show up in the
    // recorded date.
    clock.Advance(std::chrono::hours(1));
    EXPECT_FALSE(rules.ClaimMission(progress, missions[BrushOneTime]));
    EXPECT_EQ(progress.completedMissions.At("BrushOneTime"), (CompletedMission{50, claimedAt}));
    EXPECT_EQ(rules.GetCurrentMissions(progress, missions).front().name, BrushTwoTimes);
    // Two brushings are enough for BrushTwoTimes as well, but one mission has been claimed by now,
    // so there is no first one any more.
    EXPECT_FALSE(rules.HasFirstClaimableMission(progress, missions, worlds, 0));
}

TEST_F(MissionRules, NoMissionIsUnreachableAndNoChainForks) {
    // A child who has done all that the content allows.
    ReactiveGameProgress progress({.brushCount = 1000});
    const auto levels = MakeWorldProgressComputer();
    for (const IWorldDescriptor* world : worlds) {
        for (int level = 0; level < world->LevelCount(); ++level)
            levels->UpdateLevelStars(progress, *world, level, kStarsPerLevel);
        progress.starfishes.Set(GetProgressionKey(*world), Starfish{31});
    }
    // The loader of the mask worlds has the same interface as that of the other worlds, so it is
    // bound in a container of its own below `app`.
    di::Container booth(&app);
    MaskWorldListInstaller(booth);
    const auto& maskWorlds = booth.Resolve<IWorldListLoader>().LoadedWorldList();
    frames.StepUntil([&] { return maskWorlds.Value().has_value(); });
    for (const IWorldDescriptor* world : maskWorlds.Value().value()) {
        for (const IMaskDescriptor* mask : world->MaskDescriptors()) {
            progress.picturedMasks.Add(mask->Identifier());
            // Masks without a price are left out, so the missions for buying masks must be within
            // reach of the priced ones alone.
            if (mask->Price() > 0)
                progress.shopUnlockedMasks.Add(mask->Identifier());
        }
    }

    const auto current = [&] { return rules.GetCurrentMissionsProgression(progress, missions, worlds, 1000); };
    EXPECT_LE(current().size(), 5u) << "the list has room for five lines";
    // Claims the front mission until none is left, working the list out again after each claim.
    for (auto before = current(); !before.empty(); before = current()) {
        const auto& [mission, progression] = before.front();
        SCOPED_TRACE(mission.NameId().toStdString());
        // Fails for a mission that asks for more than the content can give.
        EXPECT_GE(progression, mission.countObjective);
        // This objective has to match the number of levels exactly, so it must change whenever
        // levels are added or removed.
        if (mission.name == CompleteAllLevels)
            EXPECT_EQ(progression, mission.countObjective);
        // Has to stop the test, since a claim that is refused would leave the list as it was and
        // the loop would never end.
        ASSERT_TRUE(rules.ClaimMission(progress, mission));
        // A claim removes one mission and may open one at most: 5 lines become 5 or 4. A chain
        // that forks would make them 6.
        EXPECT_LE(current().size(), before.size());
    }
    // Catches missions that never became current, such as those whose predecessors form a ring:
    // the loop would end without them and the count would fall short.
    EXPECT_EQ(progress.completedMissions.Count(), std::ssize(data::EnumValues<MissionName>()));
}

TEST_F(MissionRules, EveryMissionHasItsMedalAndItsTexts) {
    const data::Json texts = data::ReadJsonFile(":/rewards/missions/texts.json");
    for (const auto& [name, mission] : missions) {
        const std::string id = mission.NameId().toStdString();
        // `path()` drops the scheme of the URL, and the colon turns the rest into a resource path
        // for QFile: qrc:/a.png is looked up as :/a.png.
        EXPECT_TRUE(QFile::exists(":" + mission.Icon().path())) << id;
        EXPECT_TRUE(texts.contains("activities/missions/title/" + id)) << id;
        EXPECT_TRUE(texts.contains("activities/missions/description/" + id)) << id;
    }
}

} // namespace
} // namespace Zorbel::Rewards
