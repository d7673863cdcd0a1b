/*
 * Merges two copies of a child's progress, the server's and the one saved on the device, against
 * the copy last synced, and checks the outcome. Copies without tallies are merged by how far each
 * side moved from that ancestor; copies with tallies are merged install by install, so that a
 * wrong ancestor cannot change the balance. Samples are plain GameProgress values given to Merge
 * with a time for each side, while the last two tests go through Solve, which works on the JSON
 * text of whole copies.
 */
#include "core/progress/DiamondTallies.h"
#include "core/progress/GameProgressConflictSolver.h"
#include "platform/data/Json.h"
#include "playerdata/progress/AppData.h"

#include <gtest/gtest.h>

namespace Zorbel {
namespace {

const QDateTime kNoon({2026, 3, 2}, {12, 0}, Qt::UTC);
const QDateTime kLater = kNoon.addSecs(1);

// Comparing the stored JSON makes the order inside lists and dictionaries count too: what the
// server held comes first, and what this side adds is appended.
std::string Text(const GameProgress& progress) {
    return ExternalAppData{progress}.ToJson().toStdString();
}

// Without tallies a count is server + saved - synced: 130 + 90 - 100 = 120 diamonds and 7 + 6 - 5
// = 8 brushings. An item paid on both sides is given back once, 160 + 130 - 200 + 40 = 130, and a
// mission rewarded on both is taken off once, 50 + 70 - 0 - 50 = 70. Where the sum falls below
// zero, 10 + 5 - 50 = -35, the saved side's purchase goes and its 45 return, which leaves 10.
TEST(ConflictSolver, AddsUpBothSidesAndPaysForNothingTwice) {
    using enum Starfish;
    // Finds are joined rather than counted: lists become unions, each level keeps its higher
    // number of stars, and starfishes are combined as flags.
    const struct {
        const char* name;
        GameProgress synced, server, saved, merged;
    } cases[] = {
        {"counters",
         {.diamonds = 100, .brushCount = 5},
         {.diamonds = 130, .brushCount = 7},
         {.diamonds = 90, .brushCount = 6},
         {.diamonds = 120, .brushCount = 8}},
        {"the same diamonds spent twice",
         {.diamonds = 50},
         {.diamonds = 10, .shopUnlockedMasks = {"a"}, .purchasedItems = {{"a", 40}}},
         {.diamonds = 5, .shopUnlockedMasks = {"b"}, .purchasedItems = {{"b", 45}}},
         {.diamonds = 10, .shopUnlockedMasks = {"a"}, .purchasedItems = {{"a", 40}}}},
        {"the same item bought twice",
         {.diamonds = 200, .purchasedItems = {{"old", 9}}},
         {.diamonds = 160, .shopUnlockedJaws = {"a"}, .purchasedItems = {{"old", 9}, {"a", 40}}},
         {.diamonds = 130,
          .shopUnlockedJaws = {"a"},
          .shopUnlockedBeams = {"b"},
          .purchasedItems = {{"old", 9}, {"b", 30}, {"a", 40}}},
         {.diamonds = 130,
          .shopUnlockedJaws = {"a"},
          .shopUnlockedBeams = {"b"},
          .purchasedItems = {{"old", 9}, {"a", 40}, {"b", 30}}}},
        {"missions",
         {.completedMissions = {{"old", {7, kNoon}}}},
         {.diamonds = 50, .completedMissions = {{"old", {7, kNoon}}, {"both", {50, kNoon}}}},
         {.diamonds = 70, .completedMissions = {{"old", {7, kNoon}}, {"here", {20, kNoon}}, {"both", {50, kLater}}}},
         {.diamonds = 70, .completedMissions = {{"old", {7, kNoon}}, {"both", {50, kLater}}, {"here", {20, kNoon}}}}},
        {"finds",
         {},
         {.unlockedMasks = {"a", "b"}, .progression = {{"Ice", {{{3}, {1}}}}}, .starfishes = {{"Ice", First}}},
         {.unlockedMasks = {"c", "a"},
          .picturedMasks = {"c"},
          .progression = {{"Farm", {}}, {"Ice", {{{2}, {2}, {1}}}}},
          .starfishes = {{"Ice", Third}}},
         {.unlockedMasks = {"a", "b", "c"},
          .picturedMasks = {"c"},
          .progression = {{"Ice", {{{3}, {2}, {1}}}}, {"Farm", {}}},
          .starfishes = {{"Ice", First | Third}}}},
    };
    for (const auto& [name, synced, server, saved, merged] : cases) {
        // Copies without tallies get them, with all that they hold as what came before.
        GameProgress tallied = merged;
        // The merged count becomes the starting amount with no install credited, as nothing in
        // such copies tells which device earned what.
        tallied.diamondTallies = DiamondTallies{.before = merged.diamonds};
        tallied.brushTallies = BrushTallies{.before = merged.brushCount};
        EXPECT_EQ(Text(GameProgressConflictSolver::Merge({kNoon, server}, {kNoon, saved}, synced)), Text(tallied))
            << name;
    }
}

/// A copy that installs "a" and "b" changed from one that held `before` diamonds and 5 brushings, and in which "a"
/// and "b" brushed as often as given.
GameProgress Tallied(int before, DiamondTally a, DiamondTally b = {}, Dictionary<int> purchases = {},
                     std::pair<int, int> brushed = {}) {
    // The diamond count is left out because SettleDiamonds derives it from the tallies; the brush
    // count is written out and must equal 5 plus the brushings of both installs.
    GameProgress progress{.brushCount = 5 + brushed.first + brushed.second,
                          .purchasedItems = std::move(purchases),
                          .diamondTallies = DiamondTallies{.before = before, .installs = {{"a", a}, {"b", b}}},
                          .brushTallies =
                              BrushTallies{.before = 5, .installs = {{"a", brushed.first}, {"b", brushed.second}}}};
    SettleDiamonds(progress);
    return progress;
}

TEST(ConflictSolver, TalliesMergeToOneBalanceInAnyOrderAndAgainstAnyAncestor) {
    const GameProgress old{.diamonds = 100, .brushCount = 5};
    // These hold 100 + 30 = 130, 100 + 20 - 5 = 115 and, with the tallies of both installs, 145
    // diamonds.
    const GameProgress phone = Tallied(100, {.earned = 30}, {}, {}, {3, 0});
    const GameProgress tablet = Tallied(100, {}, {.earned = 20, .spent = 5}, {}, {0, 2});
    const GameProgress both = Tallied(100, {.earned = 30}, {.earned = 20, .spent = 5}, {}, {3, 2});
    // Wrong ancestors, as a replaced or late upload or a lost reply leave them: none changes the balance, nor the
    // brushings.
    for (const GameProgress* ancestor : {&old, &phone, &tablet, &both}) {
        // In the second pair the server already contains the phone's gains, which must not be
        // added again. Counting from an ancestor would fail: the first pair against `both` gives
        // 130 + 115 - 145 = 100.
        for (const auto& [server, saved] : {std::pair(&phone, &tablet), std::pair(&both, &phone)}) {
            const GameProgress merged = GameProgressConflictSolver::Merge({kNoon, *server}, {kNoon, *saved}, *ancestor);
            EXPECT_EQ(merged.diamonds, 145);
            EXPECT_EQ(merged.brushCount, 10);
        }
        EXPECT_EQ(GameProgressConflictSolver::Merge({kNoon, both}, {kNoon, both}, *ancestor), both);
    }

    // A mission claimed on both is rewarded once.
    const Dictionary<CompletedMission> claim{{"m", {50, kNoon}}};
    // Both installs earned the same 50, so the tallies alone add up to 100. The claimed lists name
    // one mission, and its reward, which stands in completedMissions, is taken off once.
    GameProgress claimedHere = Tallied(0, {.earned = 50, .claimed = {"m"}}),
                 claimedThere = Tallied(0, {}, {.earned = 50, .claimed = {"m"}});
    claimedHere.completedMissions = claimedThere.completedMissions = claim;
    EXPECT_EQ(GameProgressConflictSolver::Merge({kNoon, claimedThere}, {kNoon, claimedHere}, old).diamonds, 50);

    // The same item bought on both is paid once.
    GameProgress boughtHere = Tallied(50, {.spent = 40, .bought = {"mask"}}, {}, {{"mask", 40}});
    boughtHere.equippedMaskId = "mask";
    const GameProgress boughtThere = Tallied(50, {}, {.spent = 40, .bought = {"mask"}}, {{"mask", 40}});
    EXPECT_EQ(GameProgressConflictSolver::Merge({kNoon, boughtThere}, {kNoon, boughtHere}, old).diamonds, 10);

    // Two items bought with the same diamonds: this side's is taken back, refunded once, and no longer worn.
    const GameProgress otherThere = Tallied(50, {}, {.spent = 45, .bought = {"jaw"}}, {{"jaw", 45}});
    // 50 - 40 - 45 = -35 cannot be paid. The server's jaw stays, the saved side's mask goes and
    // its 40 come back, which leaves 5.
    const GameProgress overspent = GameProgressConflictSolver::Merge({kNoon, otherThere}, {kNoon, boughtHere}, old);
    EXPECT_EQ(overspent.diamonds, 5);
    EXPECT_EQ(overspent.purchasedItems, (Dictionary<int>{{"jaw", 45}}));
    EXPECT_EQ(overspent.equippedMaskId, std::nullopt);
    GameProgress earnedLater = overspent;
    // Entry 0 is install "a", whose mask was taken back. Its tally is changed directly, so
    // SettleDiamonds must run afterwards to bring the count to 15; a second refund in the merge
    // would make it 55.
    earnedLater.diamondTallies->installs[0].second.earned += 10;
    SettleDiamonds(earnedLater);
    EXPECT_EQ(GameProgressConflictSolver::Merge({kNoon, overspent}, {kNoon, earnedLater}, old).diamonds, 15);
}

TEST(ConflictSolver, ACopyFromBeforeTheTalliesIsMergedAgainstTheAncestorAndGetsThem) {
    const GameProgress synced{.diamonds = 100};
    const GameProgress earlier{.diamonds = 105, .unlockedMasks = {"old"}}; // An earlier version won 5.
    const GameProgress phone = Tallied(100, {.earned = 30});
    // The server's copy has no tallies, so its gain is measured from the ancestor, 105 - 100 = 5,
    // and added to the phone's tallied 130.
    const GameProgress merged = GameProgressConflictSolver::Merge({kLater, earlier}, {kNoon, phone}, synced);
    EXPECT_EQ(merged.diamonds, 135);
    EXPECT_EQ(DiamondBalance(merged), 135);
    EXPECT_EQ(merged.unlockedMasks, Identifiers{"old"});

    const GameProgress tablet = Tallied(100, {}, {.earned = 20});
    // 135 and the tablet's 20 make 155. The 5 must have gone into the merged tallies, not just the
    // plain count, to survive this second merge.
    EXPECT_EQ(GameProgressConflictSolver::Merge({kNoon, merged}, {kNoon, tablet}, phone).diamonds, 155);
}

TEST(ConflictSolver, GearThatOnlyThisDeviceChoseSinceTheLastSyncStaysChosen) {
    const GameProgress synced{.equippedJawId = "old", .equippedMaskId = "old"};
    const GameProgress server{.equippedJawId = "old", .equippedMaskId = "theirs"};
    const GameProgress saved{.equippedJawId = "ours", .equippedMaskId = "ours"};
    // Only the saved side changed the jaw, so its choice wins although the server's copy is newer.
    const GameProgress merged = GameProgressConflictSolver::Merge({kLater, server}, {kNoon, saved}, synced);
    EXPECT_EQ(merged.equippedJawId, "ours");
    EXPECT_EQ(merged.equippedMaskId, "theirs") << "chosen on both: the server's, as before";
    EXPECT_EQ(GameProgressConflictSolver::Merge({kNoon, server}, {kNoon, synced}, synced).equippedMaskId, "theirs");
}

TEST(ConflictSolver, EveryMemberThatOnlyGrowsIsMissedWhereverItIsMissingAndMergedBack) {
    // Each member needs a value other than its default, or erasing it below would change nothing
    // and ASSERT_NE would stop the test. A new member of the document has to be given a value here
    // as well.
    GameProgress full{.favoriteColor = "red",
                      .lastConnectionTime = 9,
                      .connectionStreak = 2,
                      .longestConnectionStreak = 3,
                      .equippedJawId = "jaw",
                      .equippedBeamId = "beam",
                      .equippedMaskId = "mask",
                      .brushCount = 7,
                      .unlockedMasks = {"mask"},
                      .shopUnlockedMasks = {"shop mask"},
                      .shopUnlockedJaws = {"jaw"},
                      .shopUnlockedBeams = {"beam"},
                      .unlockedBackgrounds = {"background"},
                      .shopUnlockedBackgrounds = {"shop background"},
                      .picturedMasks = {"mask"},
                      .seenCompletedMissions = {"mission"},
                      .purchasedItems = {{"jaw", 10}},
                      .numberOfGamesPlayedByWorld = {{"Ice", 2}},
                      .progression = {{"Ice", {{{3}, {1}}}}},
                      .starfishes = {{"Ice", Starfish::Second}},
                      .unseenMasks = {{"mask", {.unseenInShop = true}}},
                      .completedMissions = {{"mission", {5, kNoon}}},
                      .diamondTallies = DiamondTallies{.before = 5,
                                                       .refunded = {{"beam", 3}},
                                                       .forgiven = 1,
                                                       .installs = {{"a", {50, 10, {"jaw"}, {"mission"}}}}},
                      .brushTallies = BrushTallies{.before = 2, .installs = {{"a", 5}}}};
    SettleDiamonds(full);
    ASSERT_TRUE(HoldsAllOf(full, full));

    // Every member of the document, from its own list, missing in turn from the backend's copy.
    const auto growing = MembersThatOnlyGrow();
    const auto document = data::Json::parse(Text(full))["externalAppData"];
    for (const auto& [name, value] : document.items()) {
        data::Json lacking = document;
        lacking.erase(name);
        const GameProgress server =
            ExternalAppData::FromJson(QString::fromStdString(data::Json{{"externalAppData", lacking}}.dump()))
                .ToGameProgress();
        ASSERT_NE(server, full) << name << " is empty in the fixture";
        const bool grows = std::ranges::count(growing, name, [](const char* member) { return std::string(member); });
        EXPECT_EQ(HoldsAllOf(server, full), !grows) << name;
        // Else two devices would answer each other for ever.
        if (grows) {
            // The server's copy serves as its own ancestor, so that what it lacks appears as this
            // device's addition and not as something removed.
            const GameProgress merged = GameProgressConflictSolver::Merge({kNoon, server}, {kNoon, full}, server);
            EXPECT_TRUE(HoldsAllOf(merged, full)) << name << " is not merged back";
        }
    }
}

TEST(ConflictSolver, ColourAndStreakComeFromTheNewerSideAndGearFromTheServer) {
    const GameProgress server{
        .favoriteColor = "red", .lastConnectionTime = 1, .connectionStreak = 1, .equippedJawId = "s"};
    GameProgress saved{.favoriteColor = "blue", .lastConnectionTime = 2, .connectionStreak = 2, .equippedJawId = "l"};
    const auto merge = [&saved, &server](const QDateTime& serverTime) {
        GameProgress merged = GameProgressConflictSolver::Merge({serverTime, server}, {kNoon, saved}, {});
        // The merge adds tallies that neither input has; they are dropped so that the result can
        // be compared with a whole side.
        merged.diamondTallies.reset();
        merged.brushTallies.reset();
        return merged;
    };
    EXPECT_EQ(merge(kLater), server);

    const GameProgress onATie = merge(kNoon);
    // On a tie the saved side's colour and streak win, but the jaw is still the server's. The
    // lambda holds `saved` by reference, so this change has to follow the merge.
    saved.equippedJawId = "s";
    EXPECT_EQ(onATie, saved);
}

TEST(ConflictSolver, AnEmptyServerCopyCostsTheChildNothing) {
    const Vantrel::AppData synced{ExternalAppData{GameProgress{.diamonds = 100}}.ToJson(), 3, kNoon};
    const Vantrel::AppData saved{ExternalAppData{GameProgress{.diamonds = 110, .equippedJawId = "j"}}.ToJson(), 0,
                                 kNoon};
    for (const char* empty : {"{}", R"({"externalAppData":null})"}) {
        // The saved text must come back unchanged. Counting the empty copy as a real one would
        // give 0 + 110 - 100 = 10 diamonds.
        EXPECT_EQ(GameProgressConflictSolver::Solve({empty, 4, kLater}, saved, synced, kLater),
                  (Vantrel::AppData{saved.content, 0, kLater}));
    }
}

TEST(ConflictSolver, AnUnreadableAncestorCountsNothingThatBothSidesHoldTwice) {
    const auto copy = [](const GameProgress& progress, const QDateTime& time) {
        return Vantrel::AppData{ExternalAppData{progress}.ToJson(), 0, time};
    };
    const GameProgress server{.diamonds = 60, .favoriteColor = "green", .brushCount = 4, .purchasedItems = {{"m", 40}}};
    const GameProgress saved{.diamonds = 75, .brushCount = 6, .purchasedItems = {{"m", 40}, {"j", 10}}};
    // The first text is valid JSON with a count below zero, the second is cut off; neither can
    // serve as an ancestor.
    for (const char* unreadable : {R"({"externalAppData":{"Diamonds":-5}})", R"({"externalAppData":{"Dia)"}) {
        const GameProgress merged =
            ExternalAppData::FromJson(GameProgressConflictSolver::Solve(copy(server, kNoon), copy(saved, kLater),
                                                                        {unreadable, 0, kNoon}, kLater)
                                          .content)
                .ToGameProgress();
        // With nothing to subtract, the higher count of the two is expected: 75 of 60 and 75, and
        // below it 6 brushings where adding would give 10.
        EXPECT_EQ(merged.diamonds, 75) << unreadable;
        EXPECT_EQ(merged.brushCount, 6);
        EXPECT_EQ(merged.purchasedItems, (Dictionary<int>{{"m", 40}, {"j", 10}}));
        // The saved side is newer and has no colour, so going by time alone would lose the
        // server's green.
        EXPECT_EQ(merged.favoriteColor, "green") << "a copy begun anew has not chosen against the colour";
    }
}

} // namespace
} // namespace Zorbel
