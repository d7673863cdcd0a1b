#pragma once

#include "core/progress/GameProgress.h"
#include "support/Player.h"

namespace Zorbel::Testing {

/// A child for `Service::AccountSeed::profiles` who has got this far.
Service::ProfileSeed ChildWith(const GameProgress& progress, const std::string& name = "Mia");
/// For `GameProgress::progression`: the first `count` levels, each completed with `stars`.
WorldProgress Levels(int count, int stars);

/// From a fresh start to the home scene of a new account, having asked for the permissions as the onboarding does.
Service::SeededAccount StartAtHome(Player& player, const Service::AccountSeed& seed = {});
/// From the home scene to the map. It collects the daily reward if one is due, and dismisses the missions' tooltip.
void PlayToTheMap(Player& player);

/// On the map: drags until the island of the world with that id ("Bathroom", "Timer", "LastWorld") is near, and taps
/// it.
void TapIsland(Player& player, const QString& worldId);
/// The same, for an open world: ends on its island screen.
void OpenIsland(Player& player, const QString& worldId);

/// On an island screen: taps a level, counted from 1, and waits for the scene that follows.
void StartLevel(Player& player, int level);
/// On an island screen: taps a starfish, counted from 1.
void TapStarfish(Player& player, int starfish);

} // namespace Zorbel::Testing
