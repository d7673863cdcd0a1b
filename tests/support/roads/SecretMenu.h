#pragma once

#include "platform/data/Json.h"
#include "platform/host/PrivateFile.h"
#include "support/Player.h"

namespace Zorbel::Testing {

/// Makes testers of the default address and of this number, and restarts the game.
inline constexpr char kTesterPhoneNumber[] = "13800138000";

inline void AuthorizeTesters(Player& player) {
    const QString file = player.DataFolder() + "/settings.json";
    data::Json settings = data::ReadJsonFile(file);
    settings["testers.emails"] = Service::AccountSeed().email;
    settings["testers.phoneDigits"] = "1380013800";
    host::WritePrivateFile(file, data::Dump(settings));
    player.Restart();
}

} // namespace Zorbel::Testing
