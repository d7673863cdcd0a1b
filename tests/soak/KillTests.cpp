#include "core/brushing/PendingReward.h"
#include "core/progress/ReactiveGameProgress.h"
#include "foundation/preferences/KeyValueStorage.h"
#include "platform/data/Json.h"
#include "platform/host/desktop/FilePreferences.h"
#include "soak/Soak.h"
#include "support/TestPlayer.h"
#include "support/roads/SecretMenu.h"
#include "support/roads/Startup.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace Zorbel::Testing {
namespace {

/// The game in a process of its own, on the data and service of a closed Player.
class GameProcess {
public:
    /// `temporary` stands for the system's temporary folder in the game's process.
    GameProcess(Player& owner, const QTemporaryDir& temporary) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", temporary.path());
        process_.setProcessEnvironment(environment);
        process_.start(QCoreApplication::applicationDirPath() + "/zorbel-drive",
                       {"--data", owner.DataFolder(), "--service", QString::fromStdString(owner.Backend().Url()),
                        "--device", "date=" + owner.Clock().Now().toString("yyyy-MM-ddTHH:mm")});
    }
    ~GameProcess() {
        process_.kill();
        process_.waitForFinished();
    }

    void Tell(const QByteArray& command) {
        process_.write(command + '\n');
        process_.waitForBytesWritten();
    }

    /// The game answers once the command is done. Its waits are in game seconds, at most 400 of them, which a loaded
    /// machine under the sanitizers stretches to several minutes; a game that ends or says nothing for longer than
    /// that is a fault, told with what the game last wrote of itself.
    data::Json Ask(const QByteArray& command) {
        Tell(command);
        QDeadlineTimer silence(std::chrono::minutes(15));
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(static_cast<int>(silence.remainingTime())))
                throw std::runtime_error(
                    std::string(process_.state() == QProcess::Running ? "No answer to " : "The game ended on ") +
                    command.toStdString() + ": " + process_.readAllStandardError().right(3000).toStdString());
        }
        const data::Json answer = data::ParseJson(process_.readLine());
        return answer["ok"] == true && !answer.contains("faults") ? answer : throw std::runtime_error(answer.dump());
    }

private:
    QProcess process_;
};

/// What killed games left in their temporary folder, less the runtime folder that the platform keeps there.
QStringList LeftBehind(const QTemporaryDir& temporary) {
    QStringList left = QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    left.removeIf([](const QString& name) { return name.startsWith("runtime-"); });
    return left;
}

int DiamondsShown(GameProcess& game) {
    const auto texts = game.Ask("look")["texts"].get<std::vector<std::string>>();
    return std::stoi(*std::next(std::ranges::find(texts, "Diamonds")));
}

TEST(AKilledGame, StartsAgainWithItsLoginAndProgress) {
    engine::Random random(SoakSeed());
    TestPlayer owner;
    AuthorizeTesters(owner);
    StartLoggedIn(owner, {.phoneNumber = kTesterPhoneNumber});
    owner.Close();

    const QTemporaryDir temporary;
    int saved = 0;
    for (int kill = SoakLength(3, 200); kill >= 0; --kill) {
        owner.Clock().Advance(std::chrono::minutes(20));
        GameProcess game(owner, temporary);
        for (const char* command : {"tap WarningOk", "until Home", "tap SecretButton", "tap DiamondsNext"})
            game.Ask(command);
        const int shown = DiamondsShown(game);
        ASSERT_GT(shown, saved);
        saved = shown;

        // Held down, the button saves thirty times a game second.
        game.Ask("wait 1");
        game.Tell("hold DiamondsNext 600");
        QThread::msleep(random.Range(150, 500));
    }
    EXPECT_EQ(LeftBehind(temporary), QStringList()) << "a game on a data folder of its own makes no other";
    std::cout << "saves " << saved / 100 << '\n';
}

/// The reward that a run left unpaid, as the data folder holds it.
std::optional<PendingReward> LeftUnpaid(Player& owner, qint64 profileId) {
    host::FilePreferences preferences(owner.DataFolder() + "/preferences.json");
    Vantrel::VexoPrefsStorage storage(preferences);
    return PendingRewards(storage).Find(profileId);
}

TEST(AKilledGame, PaysABrushingThatItKilledAfterwardsOnce) {
    engine::Random random(SoakSeed());
    TestPlayer owner({.preferences = {"QuickBrushingEnabled=1"}});
    const qint64 child = StartLoggedIn(owner).profileIds.front();
    const auto earned = [&] {
        PassStartup(owner);
        const ReactiveGameProgress& progress = owner.Resolve<ReactiveGameProgress>();
        const WorldProgress* bathroom = progress.progression.Find("Bathroom");
        return std::pair(progress.diamonds.Value(), bathroom ? bathroom->levels.size() : 0);
    };
    auto [diamonds, levels] = earned();
    owner.Close();

    const QTemporaryDir temporary;
    int beforeTheScore = 0;
    const int kills = SoakLength(3, 200);
    for (int kill = 0; kill < kills; ++kill) {
        owner.Clock().Advance(std::chrono::minutes(20));
        {
            GameProcess game(owner, temporary);
            for (const char* command : {"tap WarningOk", "until Home", "jump Brushing", "wait 2"})
                game.Ask(command);
            if (game.Ask("look")["screen"] == "ToothpasteApplication")
                game.Ask("tap Next");
            game.Ask("until Brushing/PostBrushing");
            // Somewhere between the spit-rinse-smile screen and the score.
            game.Tell("wait 8");
            QThread::msleep(random.Range(0, 120));
        }
        const std::optional<PendingReward> unpaid = LeftUnpaid(owner, child);
        beforeTheScore += unpaid.has_value();

        owner.Restart();
        const auto [nowDiamonds, nowLevels] = earned();
        if (unpaid)
            EXPECT_EQ(nowDiamonds, diamonds + unpaid->collectedDiamonds + unpaid->diamondsGift);
        else
            EXPECT_GT(nowDiamonds, diamonds) << "paid by its score";
        EXPECT_EQ(nowLevels, 1u) << "the first level is played";
        EXPECT_FALSE(LeftUnpaid(owner, child)) << "nothing is left to pay twice";
        owner.Close();
        std::tie(diamonds, levels) = std::tie(nowDiamonds, nowLevels);
    }
    std::cout << "brushings killed before their score " << beforeTheScore << " of " << kills << '\n';
}

TEST(AKilledGame, HasPaidTheDailyRewardOfTheDayThatItCounted) {
    TestPlayer owner;
    StartLoggedIn(owner);
    owner.Close();

    const QTemporaryDir temporary;
    {
        GameProcess game(owner, temporary);
        for (const char* command : {"tap WarningOk", "until Home", "tap Play", "until DailyReward/Instructions"})
            game.Ask(command);
    }
    owner.Open();
    PassStartup(owner);
    const ReactiveGameProgress& progress = owner.Resolve<ReactiveGameProgress>();
    EXPECT_EQ(progress.connectionStreak.Value(), 1);
    EXPECT_EQ(progress.diamonds.Value(), 20) << "the first day's diamonds";
}

} // namespace
} // namespace Zorbel::Testing
