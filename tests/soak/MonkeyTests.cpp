/*
 * Runs two soak tests on a TestPlayer. The first lets the monkey act many times, reports errors
 * and new faults as they come, and searches the collected log for secrets at the end. The second
 * spoils one stored file while the game is closed, opens the game again with a spoilt link, and
 * expects it to get through startup.
 */
#include "platform/host/PrivateFile.h"
#include "soak/Monkey.h"
#include "soak/Soak.h"
#include "support/TestPlayer.h"
#include "support/roads/Startup.h"

namespace Zorbel::Testing {
namespace {

// A file that cannot be opened reads as no bytes, which is not valid JSON for Mutate().
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(Monkey, FindsNoCrashNoWarningAndNoDeadEnd) {
    const QStringList flavours{"ZorbelChina", "Zorbel", "PipsoKids"};
    // Halving the seed first keeps this switch out of step with the flavour: seed 1 gives flavour
    // 1 with "0", seed 7 flavour 1 with "1". Seeds 1 to 9 cover the six combinations.
    const QString flip = QString::number(SoakSeed() / 2 % 2);
    TestPlayer player({.preferences = {"QuickBrushingEnabled=1", "AppFlavour=" + flavours[SoakSeed() % 3],
                                       "NewTutorialEnabled=" + flip, "BetaTestEnabled=" + flip},
                       .device = {"camera=granted", "gallery=granted"},
                       .seed = SoakSeed()});
    Monkey monkey(player, SoakSeed());
    QString log;
    std::set<QString> faults;
    for (int action = SoakLength(800, 100'000); action > 0; --action) {
        try {
            monkey.Act();
        } catch (const PlayerError& error) {
            ADD_FAILURE() << error.what() << "\nafter\n" << monkey.Trail().toStdString();
            player.Restart();
        }
        // Gathered across restarts and searched once at the end, when the service has seen the
        // tokens and codes of the whole run.
        log += player.TakeLog().join('\n');
        for (const QString& fault : player.TakeFaults()) {
            // A fault with the same text is reported once, with the trail that first led to it.
            if (faults.insert(fault).second)
                ADD_FAILURE() << fault.toStdString() << "\nafter\n" << monkey.Trail().toStdString();
        }
    }
    ExpectNoSecrets(log, player.Backend(), player.DataFolder());
    for (const QString& place : monkey.Visited())
        std::cout << "visited " << place.toStdString() << '\n';
}

TEST(SpoiltFiles, NeverKeepTheGameFromStarting) {
    engine::Random random(SoakSeed());
    TestPlayer player({.preferences = {"QuickBrushingEnabled=1", "AppFlavour=Zorbel", "preferredLanguage=FRA"}});
    StartLoggedIn(player);
    for (int round = SoakLength(6, 400); round > 0; --round) {
        // Closed before the file is touched, so that the running game cannot write over the damage
        // and Open() has to read it.
        player.Close();
        // Listed twice, the preferences are drawn in two of five rounds.
        QStringList files{"preferences.json", "preferences.json", "notifications.json", "AppDatabase.db"};
        files << "bundles/" + random.Pick(QDir(player.DataFolder() + "/bundles").entryList(QDir::Files));
        const QString path = player.DataFolder() + '/' + random.Pick(files);
        host::WritePrivateFile(path, Mutate(Contents(path), random));

        SCOPED_TRACE(path.toStdString());
        player.Open();
        player.SetDevice("link", Mutate("zorbel://login/abc?code=1", random));
        PassStartup(player);
        player.Wait(1);
        player.TakeFaults(); // Errors may be reported.
        // The damage may have cost the login. A new account, named after the round, gives the next
        // round a logged-in game to spoil.
        if (player.Scene() == "Onboarding") {
            player.Restart();
            StartLoggedIn(player, {.email = std::to_string(round) + "@example.org"});
        }
    }
}

} // namespace
} // namespace Zorbel::Testing
