#include "core/progress/GameProgressConflictSolver.h"
#include "playerdata/progress/AppData.h"

#include <gtest/gtest.h>

namespace Zorbel {
namespace {

const QDateTime kNoon({2026, 3, 2}, {12, 0}, Qt::UTC);
const QDateTime kLater = kNoon.addSecs(1);

std::string Text(const GameProgress& progress) {
    return ExternalAppData{progress}.ToJson().toStdString();
}

TEST(ConflictSolver, AddsUpBothSidesAndPaysForNothingTwice) {
    using enum Starfish;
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
    for (const auto& [name, synced, server, saved, merged] : cases)
        EXPECT_EQ(Text(GameProgressConflictSolver::Merge({kNoon, server}, {kNoon, saved}, synced)), Text(merged))
            << name;
}

TEST(ConflictSolver, ColourAndStreakComeFromTheNewerSideAndGearFromTheServer) {
    const GameProgress server{
        .favoriteColor = "red", .lastConnectionTime = 1, .connectionStreak = 1, .equippedJawId = "s"};
    GameProgress saved{.favoriteColor = "blue", .lastConnectionTime = 2, .connectionStreak = 2, .equippedJawId = "l"};
    EXPECT_EQ(GameProgressConflictSolver::Merge({kLater, server}, {kNoon, saved}, {}), server);

    const GameProgress onATie = GameProgressConflictSolver::Merge({kNoon, server}, {kNoon, saved}, {});
    saved.equippedJawId = "s";
    EXPECT_EQ(onATie, saved);
}

TEST(ConflictSolver, AnEmptyServerCopyCostsTheChildNothing) {
    const Vantrel::AppData synced{ExternalAppData{GameProgress{.diamonds = 100}}.ToJson(), 3, kNoon};
    const Vantrel::AppData saved{ExternalAppData{GameProgress{.diamonds = 110, .equippedJawId = "j"}}.ToJson(), 0,
                                 kNoon};
    for (const char* empty : {"{}", R"({"externalAppData":null})"}) {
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
    for (const char* unreadable : {R"({"externalAppData":{"Diamonds":-5}})", R"({"externalAppData":{"Dia)"}) {
        const GameProgress merged =
            ExternalAppData::FromJson(GameProgressConflictSolver::Solve(copy(server, kNoon), copy(saved, kLater),
                                                                        {unreadable, 0, kNoon}, kLater)
                                          .content)
                .ToGameProgress();
        EXPECT_EQ(merged.diamonds, 75) << unreadable;
        EXPECT_EQ(merged.brushCount, 6);
        EXPECT_EQ(merged.purchasedItems, (Dictionary<int>{{"m", 40}, {"j", 10}}));
        EXPECT_EQ(merged.favoriteColor, "green") << "a copy begun anew has not chosen against the colour";
    }
}

} // namespace
} // namespace Zorbel
