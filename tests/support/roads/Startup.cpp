/*
 * Taps a player past the start-up scene, or logs one in through the game's own services without
 * touching the screen.
 */
#include "support/roads/Startup.h"

#include "backend/session/IAccountConnectionService.h"
#include "core/startup/AssetDownloadCondition.h"
#include "core/sync/SyncService.h"

namespace Zorbel::Testing {

void PassStartup(Player& player) {
    if (player.Sees("TermsPopup"))
        player.Tap("PopupPrimary");
    player.Tap("WarningOk");
    player.WaitUntil("the start-up to end", [&] { return player.Scene() != "Startup"; });
    player.WaitFor(player.Scene());
}

void LogInQuietly(Player& player, const std::string& magicLink) {
    bool synced = false;
    // The synchronisation begins after the login has delivered its result, and then sets the flag.
    // The callbacks refer to locals of this function, so the wait has to stay in here.
    const auto login = player.Resolve<Vantrel::IPrivateAccountConnectionFacade>()
                           .LoginWithExplicitMagicLink(QUrl(QString::fromStdString(magicLink)))
                           .SelectMany([&] { return player.Resolve<ISyncService>().SyncProgressAndBrushings(); })
                           .Subscribe([&] { synced = true; });
    const auto& download = player.SceneScope().Resolve<AssetDownloadCondition>();
    // Checks both at each turn, so it does not matter which is done first.
    player.WaitUntil("the login and the downloads", [&] { return synced && download.IsSatisfied().Value(); });
}

Service::SeededAccount StartLoggedIn(Player& player, const Service::AccountSeed& seed) {
    auto account = player.Backend().Seed(seed);
    LogInQuietly(player, account.magicLink);
    return account;
}

} // namespace Zorbel::Testing
