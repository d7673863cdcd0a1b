/*
 * Plays the game at random on a small disk that is full in some rounds and free in others, and
 * checks that purchases shown before a restart are still there after it. A round draws the state
 * of the disk, lets the monkey act, takes a Belongings snapshot, frees the disk, restarts and
 * takes a second one. Player, monkey and the test's own choices are seeded from SoakSeed().
 */
#include "backend/session/IAccountConnectionService.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "soak/Monkey.h"
#include "soak/Soak.h"
#include "support/SmallDisk.h"
#include "support/TestPlayer.h"
#include "support/roads/Startup.h"

namespace Zorbel::Testing {
namespace {

/// What the child has been shown as bought, by whom.
struct Belongings {
    // Both ids stay 0 unless the purchases could be read, so a snapshot that found no child is not
    // compared with one that did.
    qint64 account = 0;
    qint64 profile = 0;
    std::set<QString> bought;

    explicit Belongings(Player& player) {
        const auto& connection = player.Resolve<Vantrel::IAccountConnectionService>();
        const auto profiles = connection.Profiles().Value();
        const Vantrel::ProfilePtr child = profiles ? profiles->CurrentProfile().Value() : nullptr;
        if (!child)
            return;
        try {
            for (const auto& [item, price] :
                 player.Resolve<IReactiveGameProgressRepository>().Fetch(*child).purchasedItems)
                bought.insert(item);
        } catch (const std::out_of_range&) {
            return; // Its progress has not come yet.
        }
        account = connection.CurrentAccount().Value()->ID();
        profile = child->ID();
    }
};

TEST(FullDisk, NothingShownAsBoughtIsLostAndTheGameGoesOn) {
    SmallDisk disk;
    if (!disk.IsReady())
        GTEST_SKIP() << "This process may not mount a file system";
    engine::Random random(SoakSeed());
    TestPlayer player({.dataFolder = disk.DataFolder(),
                       .preferences = {"QuickBrushingEnabled=1", "AppFlavour=Zorbel"},
                       .device = {"camera=granted", "gallery=granted"},
                       .seed = SoakSeed()});
    // Purchases are what the test compares, so the child starts with enough diamonds to make some.
    const auto rich = ExternalAppData{GameProgress{.diamonds = 5000}}.ToJson().toStdString();
    StartLoggedIn(player, {.profiles = {{.progress = rich}}});
    PassStartup(player);
    Monkey monkey(player, SoakSeed());
    std::set<QString> faults;
    for (int round = SoakLength(3, 300); round > 0; --round) {
        const bool full = random.Range(0, 2) == 0;
        full ? disk.Fill() : disk.Free();
        for (int action = random.Range(5, 60); action > 0; --action) {
            try {
                monkey.Act();
            } catch (const PlayerError& error) {
                // A login cannot be kept on a full disk: the monkey's road to an account waits in vain for it.
                if (!full || !monkey.Trail().endsWith(": log in"))
                    ADD_FAILURE() << error.what() << "\nwith the disk " << (full ? "full" : "free") << " after\n"
                                  << monkey.Trail().toStdString();
                // Restarts even when the error was expected, so that the next action meets a
                // running game.
                player.Restart();
            }
            for (const QString& fault : player.TakeFaults()) {
                if (faults.insert(fault).second)
                    ADD_FAILURE() << fault.toStdString() << "\nafter\n" << monkey.Trail().toStdString();
            }
        }

        // A restart on a disk with room again: what was shown as bought is there still.
        const Belongings before(player);
        // The first snapshot must come before this, while the disk may still be full: it holds
        // what the child was shown, whether or not that reached the disk.
        disk.Free();
        player.Restart();
        PassStartup(player);
        const Belongings after(player);
        // After a restart as another child the sets have nothing to do with each other. New items
        // may appear: {a} then {a, b} passes, {a, b} then {a} fails.
        if (before.account == after.account && before.profile == after.profile) {
            EXPECT_TRUE(std::ranges::includes(after.bought, before.bought)) << monkey.Trail().toStdString();
        }
    }
}

} // namespace
} // namespace Zorbel::Testing
