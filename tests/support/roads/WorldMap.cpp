/*
 * Prepares a child's progress and takes a player from a fresh start to Home, the map, an island
 * and a level. Islands, levels and starfish are tapped through DragToAndTap, which first brings
 * them nearer the middle; WaitToLeave serves where the next scene is not known beforehand.
 */
#include "support/roads/WorldMap.h"

#include "platform/host/Permissions.h"
#include "support/roads/Rewards.h"
#include "support/roads/Startup.h"

namespace Zorbel::Testing {
namespace {

/// Drags `view` until the item of that name lies clear of the buttons along the screen's edges, or as near as it goes.
void DragToAndTap(Player& player, const QString& view, const QString& name) {
    constexpr qreal kNear = 450;
    constexpr qreal kLongestDrag = 800;

    QQuickItem& surface = player.WaitToSee(view);
    QQuickItem* item = nullptr;
    player.WaitUntil(name + " to be there", [&] { return item = player.Look().Named(name, true); });
    const auto distance = [&] { return surface.height() / 2 - item->mapToItem(&surface, {0, item->height() / 2}).y(); };
    // Ends when the item is within 450 of the middle, or when the last drag moved it by no more
    // than 1, as at the end of the view. Starting from 0 lets the first drag through.
    for (qreal before = 0; std::abs(distance()) > kNear && std::abs(distance() - before) > 1;) {
        before = distance();
        // Half the distance, at most 800 either way: -2000 drags by -800, and -1000 by -500.
        player.Drag(view, {0, std::clamp(before / 2, -kLongestDrag, kLongestDrag)}, 0.8);
        player.Wait(1.5);
    }
    player.Tap(name);
}

void WaitToLeave(Player& player, const QString& scene) {
    player.WaitUntil("the end of " + scene, [&] { return player.Scene() != scene; });
    player.WaitFor(player.Scene());
}

} // namespace

Service::ProfileSeed ChildWith(const GameProgress& progress, const std::string& name) {
    return {.name = name, .progress = ExternalAppData{progress}.ToJson().toStdString()};
}

WorldProgress Levels(int count, int stars) {
    // Levels(3, 2) gives three entries with two stars each.
    return {std::vector(count, LevelProgress{stars})};
}

Service::SeededAccount StartAtHome(Player& player, const Service::AccountSeed& seed) {
    auto account = StartLoggedIn(player, seed);
    // Requested before PassStartup, so before the home scene opens.
    for (const auto permission : {host::Permission::Camera, host::Permission::Gallery})
        player.Resolve<host::IPermissions>().Request(permission);
    PassStartup(player);
    return account;
}

void PlayToTheMap(Player& player) {
    player.Tap("Play");
    WaitToLeave(player, "Home");
    if (player.Scene() == "DailyReward")
        CollectDailyReward(player);
    player.Wait(1);
    // The tooltip is left alone while a popup is open.
    if (player.Sees("TooltipOverlay") && player.Look().Popup().isEmpty())
        player.Tap("Tooltip");
}

void TapIsland(Player& player, const QString& worldId) {
    player.Wait(2); // An island that has just been reached takes a moment to open.
    DragToAndTap(player, "Map", "Island_" + worldId);
}

void OpenIsland(Player& player, const QString& worldId) {
    TapIsland(player, worldId);
    player.WaitFor("DetailedWorldmap/DetailedIslands");
}

void StartLevel(Player& player, int level) {
    DragToAndTap(player, "Island", QString("Level_%1").arg(level));
    WaitToLeave(player, "DetailedWorldmap");
}

void TapStarfish(Player& player, int starfish) {
    DragToAndTap(player, "Island", QString("Starfish_%1").arg(starfish));
}

} // namespace Zorbel::Testing
