#pragma once

#include "support/Player.h"

namespace Zorbel::Testing {

/// Agrees to the terms if asked, acknowledges the warning, and waits for the scene that follows.
void PassStartup(Player& player);

/// From a fresh start: logs in without the onboarding and lets the downloads finish. The warning is still up, so go on
/// with `PassStartup` or `Player::JumpTo`.
void LogInQuietly(Player& player, const std::string& magicLink);
/// The same with a new account on the service.
Service::SeededAccount StartLoggedIn(Player& player, const Service::AccountSeed& seed = {});

} // namespace Zorbel::Testing
