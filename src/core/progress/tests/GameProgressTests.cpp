/*
 * Checks how a child's progress travels between its JSON document, the plain GameProgress value
 * and the reactive mirror that views watch. Reading is strict: what is absent becomes empty, but a
 * value of the wrong kind or range makes the whole read throw. Changes made on the mirror give a
 * snapshot to be stored, while updates from outside tell the views of the differences and give
 * none. The last test covers the limits of diamond counts and tallies.
 */
#include "core/progress/DiamondTallies.h"
#include "core/progress/FavoriteColor.h"
#include "core/progress/ReactiveGameProgress.h"
#include "platform/data/Json.h"

#include <gtest/gtest.h>

namespace Zorbel {
namespace {

GameProgress Read(const QString& text) {
    return ExternalAppData::FromJson(text).ToGameProgress();
}

// The text is compared exactly, so order and nulls are part of the format. The two tallies are
// absent rather than null while a copy has none.
TEST(GameProgress, ANewDocumentHasEveryMemberInOrderWithItsNulls) {
    EXPECT_EQ(ExternalAppData{GameProgress{}}.ToJson().toStdString(),
              R"({"externalAppData":{"Diamonds":0,"FavoriteColor":null,"LastConnectionTime":0,"ConnectionStreak":0,)"
              R"("LongestConnectionStreak":0,"EquippedJawId":null,"EquippedBeamId":null,"EquippedMaskId":null,)"
              R"("BrushCount":0,"UnlockedMasks":[],"ShopUnlockedMasks":[],"ShopUnlockedJaws":[],)"
              R"("ShopUnlockedBeams":[],"UnlockedBackgrounds":[],"ShopUnlockedBackgrounds":[],"PicturedMasks":[],)"
              R"("SeenCompletedMissions":[],"PurchasedItems":{},"NumberOfGamesPlayedByWorld":{},"Progression":{},)"
              R"("Starfishes":{},"UnseenMasks":{},"CompletedMissions":{}}})");
}

TEST(GameProgress, AFullDocumentPassesThroughTheMirrorUnchanged) {
    // Several of these values are easily lost on the way: a time beyond 32 bits, an empty mask
    // name that is not null, keys out of alphabetical order, a fraction of a second and an offset
    // with half an hour in it.
    const std::string text =
        R"({"externalAppData":{"Diamonds":1,"FavoriteColor":"red","LastConnectionTime":5000000000,)"
        R"("ConnectionStreak":2,"LongestConnectionStreak":3,"EquippedJawId":"j","EquippedBeamId":"b",)"
        R"("EquippedMaskId":"","BrushCount":4,"UnlockedMasks":["z","a"],"ShopUnlockedMasks":["m"],)"
        R"("ShopUnlockedJaws":["j"],"ShopUnlockedBeams":["b"],"UnlockedBackgrounds":[],"ShopUnlockedBackgrounds":[],)"
        R"("PicturedMasks":["p"],"SeenCompletedMissions":["s"],"PurchasedItems":{"m":40,"j":7},)"
        R"("NumberOfGamesPlayedByWorld":{"Ice":9},"Progression":{"Jungle":{"Levels":[{"Stars":3},{"Stars":0}]},)"
        R"("Ice":{"Levels":[]}},"Starfishes":{"Jungle":5},)"
        R"("UnseenMasks":{"z":{"UnseenInShop":true,"UnseenInWorldmap":false}},"CompletedMissions":{)"
        R"("s":{"Reward":50,"TimeStamp":"2026-03-02T10:15:42.25-03:30"},)"
        R"("r":{"Reward":0,"TimeStamp":"0001-01-01T00:00:00+00:00"}}}})";
    // Reading, the mirror's constructor, ToGameProgress and writing each have to carry a member;
    // one forgotten in any of them changes the text.
    const ReactiveGameProgress mirror(Read(QString::fromStdString(text)));
    EXPECT_EQ(ExternalAppData{mirror.ToGameProgress()}.ToJson().toStdString(), text);
}

TEST(GameProgress, WhatIsMissingReadsAsEmptyAndNullOnlyWhereThereMayBeNone) {
    for (const char* text : {"{}", R"({"externalAppData":null})", R"({"externalAppData":{"Other":1}})"})
        EXPECT_EQ(Read(text), GameProgress{}) << text;
    EXPECT_EQ(Read(R"({"externalAppData":{"FavoriteColor":null,"EquippedMaskId":null,"BrushCount":2,
                       "Progression":{"Ice":{}}}})"),
              (GameProgress{.brushCount = 2, .progression = {{"Ice", {}}}}));

    // A peer or a reply that has lost a value must not pass for a child who has nothing.
    for (const char* members : {R"("Diamonds":null)",
                                R"("UnlockedMasks":null)",
                                R"("UnlockedMasks":[null])",
                                R"("PurchasedItems":{"m":null})",
                                R"("Progression":{"Ice":{"Levels":null}})",
                                R"("Progression":{"Farm":null})",
                                R"("Progression":{"Ice":{"Levels":[{"Stars":null}]}})",
                                R"("UnseenMasks":{"z":{"UnseenInShop":null}})",
                                R"("CompletedMissions":{"s":{"TimeStamp":null}})",
                                R"("Diamonds":-28)",
                                R"("Progression":{"Ice":{"Levels":[{"Stars":-29}]}})",
                                R"("PurchasedItems":{"m":-1})",
                                R"("Progression":{"Ice":{"Levels":[{"Stars":3},{"Stars":4}]}})",
                                R"("BrushCount":4294967296)",
                                R"("Diamonds":"100")",
                                R"("Diamonds":0.5)",
                                R"("Starfishes":{"Ice":-1})",
                                R"("Starfishes":{"Ice":32})",
                                R"("UnlockedMasks":7)",
                                R"("DiamondTallies":{"Forgiven":9223372036854775807})",
                                R"("DiamondTallies":{"Before":-9007199254740992})",
                                R"("BrushTallies":{"Before":9007199254740992})"}) {
        // One bad value makes the read throw, so no half-read progress comes out. 4294967296 is
        // 2^32, which cut to 32 bits would pass as a plain 0, and four stars are refused where
        // three are accepted.
        EXPECT_THROW(Read(QString(R"({"externalAppData":{%1}})").arg(members)), data::JsonError) << members;
    }
    EXPECT_THROW(Read(R"({"externalAppData":{"Diamonds":40,"Unlock)"), data::JsonError);
}

TEST(GameProgress, ReadsATimeStampWithSevenDecimals) {
    const auto progress =
        Read(R"({"externalAppData":{"CompletedMissions":{"a":{"TimeStamp":"2026-03-02T10:15:42.1230001+08:00"}}}})");
    // 10:15:42 at +08:00 is 02:15:42 UTC, and the digits after the milliseconds are dropped.
    EXPECT_EQ(progress.completedMissions.at(0).second.timeStamp, QDateTime({2026, 3, 2}, {2, 15, 42, 123}, Qt::UTC));
}

TEST(FavoriteColor, KnowsTheOldWordsAndShowsUnknownOnesAsYellow) {
    using enum ZorbelFavoriteColor;
    const std::pair<std::optional<QString>, ZorbelFavoriteColor> cases[] = {
        {std::nullopt, Yellow}, {"", Yellow},        {"Green", Yellow}, {"green", Green},
        {"orange", Orange},     {"lightBlue", Cyan}, {"turtoise", Cyan}};
    // Words match by exact spelling: "green" is known, but "Green" falls back to Yellow, as do an
    // empty word and none.
    for (const auto& [word, color] : cases)
        EXPECT_EQ(ColorFromWord(word), color) << word.value_or("none").toStdString();
}

class Mirror : public testing::Test {
protected:
    Mirror() {
        progress.Changes().Subscribe(lifetime, [this](const GameProgress& snapshot) { snapshots.push_back(snapshot); });
    }

    ReactiveGameProgress progress{{.unlockedMasks = {"a", "b", "c"}, .purchasedItems = {{"x", 1}, {"y", 2}}}};
    std::vector<GameProgress> snapshots;
    // Declared last and so destroyed first, which ends the subscriptions before the list and the
    // mirror they use are gone.
    rx::Lifetime lifetime;
};

TEST_F(Mirror, GivesOneSnapshotForEachChange) {
    progress.diamonds.Set(5);
    progress.diamonds.Set(5);
    progress.unlockedMasks.Remove("b");
    progress.purchasedItems.Set("x", 9);
    // Four calls but three snapshots, because setting 5 again changes nothing.
    ASSERT_EQ(snapshots.size(), 3u);
    EXPECT_EQ(snapshots.back(),
              (GameProgress{.diamonds = 5, .unlockedMasks = {"a", "c"}, .purchasedItems = {{"x", 9}, {"y", 2}}}));
}

TEST_F(Mirror, AnUpdateTellsViewsOfTheDifferencesAndSavesNothing) {
    QStringList events;
    progress.purchasedItems.ObserveAdd().Subscribe(lifetime, [&](const auto& event) { events << "+" + event.key; });
    progress.purchasedItems.ObserveReplace().Subscribe(lifetime, [&](const auto& event) { events << "=" + event.key; });
    progress.purchasedItems.ObserveRemove().Subscribe(lifetime, [&](const auto& event) { events << "-" + event.key; });

    // The update is applied as differences: z is new, y changes and x goes. Views hear of the
    // addition first and the removal last. In the mask list a and c keep their places and d is
    // appended, whatever the order in the update.
    progress.UpdateFrom({.diamonds = 3, .unlockedMasks = {"c", "d", "a"}, .purchasedItems = {{"y", 5}, {"z", 3}}});

    EXPECT_EQ(events, QStringList({"+z", "=y", "-x"}));
    EXPECT_EQ(progress.ToGameProgress(),
              (GameProgress{.diamonds = 3, .unlockedMasks = {"a", "c", "d"}, .purchasedItems = {{"y", 5}, {"z", 3}}}));
    EXPECT_TRUE(snapshots.empty());
}

TEST_F(Mirror, AChangeMadeInAnswerToAnUpdateIsSavedOnceTheUpdateIsWhole) {
    // Skip(1) passes over the value given on subscribing, which would otherwise set the diamonds
    // before the update.
    progress.brushCount.Skip(1).Subscribe(lifetime, [this] { progress.diamonds.Set(10); });
    progress.UpdateFrom({.brushCount = 1, .picturedMasks = {"p"}});
    // There is one snapshot, and it already holds picturedMasks. The 10 set in answer is kept
    // although the update itself carries 0 diamonds.
    EXPECT_EQ(snapshots, std::vector({GameProgress{.diamonds = 10, .brushCount = 1, .picturedMasks = {"p"}}}));
}

TEST_F(Mirror, AChangeThatIsNotStoredIsUndoneWhereverItWasMade) {
    progress.Changes().Subscribe(lifetime, [this](const GameProgress& snapshot) {
        // Stands for a store that fails: NotStored is called while the change is still being
        // announced, and the mirror goes back to the last state that was stored.
        if (snapshot.diamonds > 100)
            progress.NotStored();
    });
    progress.diamonds.Set(50);
    progress.diamonds.Set(150);
    EXPECT_EQ(progress.diamonds.Value(), 50) << "a single member";
    // Keep answers false although the callback gave true, because the combined change was not
    // stored. The new item and the 200 are undone together.
    EXPECT_FALSE(progress.Keep([&] {
        progress.purchasedItems.Set("z", 3);
        progress.diamonds.Set(200);
        return true;
    }));
    EXPECT_EQ(progress.ToGameProgress(),
              (GameProgress{.diamonds = 50, .unlockedMasks = {"a", "b", "c"}, .purchasedItems = {{"x", 1}, {"y", 2}}}))
        << "a change of several members";
    progress.diamonds.Set(60);
    EXPECT_EQ(snapshots.back().diamonds, 60) << "the next change starts from what is stored";
}

TEST(Diamonds, StopAtTheLargestCountRatherThanWrap) {
    ReactiveGameProgress progress({.diamonds = 2'147'483'640});
    // 2'147'483'640 + 50 is 43 beyond the largest int, so the sum stops at 2'147'483'647.
    progress.AddDiamonds(50);
    EXPECT_EQ(progress.diamonds.Value(), std::numeric_limits<int>::max());
    progress.AddDiamonds(-std::numeric_limits<int>::max());
    EXPECT_EQ(progress.diamonds.Value(), 0);

    // Tallies as large as a copy may hold, up and down: their sum stops at the largest tally, and stays readable.
    constexpr int most = std::numeric_limits<int>::max();
    for (const qint64 sign : {1, -1}) {
        GameProgress tallied{.diamondTallies = DiamondTallies{
                                 .before = sign * kLargestTally,
                                 .forgiven = kLargestTally,
                                 .installs = {{"a", {.earned = sign > 0 ? most : 0, .spent = sign > 0 ? 0 : most}}}}};
        // Forgiven diamonds add to the balance, so they are zero in the run that goes down.
        tallied.diamondTallies->forgiven = sign > 0 ? kLargestTally : 0;
        EXPECT_EQ(DiamondBalance(tallied), sign * kLargestTally);
        SettleDiamonds(tallied);
        // The plain count has a narrower range than the tallies, from 0 to the largest int, so a
        // negative balance shows as 0.
        EXPECT_EQ(tallied.diamonds, sign > 0 ? most : 0);
        EXPECT_EQ(Read(ExternalAppData{tallied}.ToJson()), tallied);
    }
}

} // namespace
} // namespace Zorbel
