#include "core/progress/tests/ProgressFixture.h"
#include "playerdata/progress/IExternalAppDataFacade.h"

#include <QDir>

namespace Zorbel {
namespace {

using namespace std::chrono_literals;
using ProgressRepository = ProgressFixture;

TEST_F(ProgressRepository, ChangesMadeFromInsideANotificationAreSavedAndAnnouncedOnce) {
    device.SeedAndLogIn();
    auto& progress = ProgressOn(device);
    int replacements = 0;
    rx::Lifetime views;
    progress.starfishes.ObserveReplace().Subscribe(views, [&] {
        ++replacements;
        progress.diamonds.Set(progress.diamonds.Value() + 150);
    });
    progress.diamonds.Where([](int diamonds) { return diamonds > 100; }).Subscribe(views, [&] {
        progress.unlockedMasks.Add("rich");
        progress.diamonds.Set(100);
    });

    progress.starfishes.Set("Ice", Starfish::First);
    progress.starfishes.Set("Ice", Starfish::Second);

    EXPECT_EQ(replacements, 1);
    views.Clear();
    device.Restart();
    EXPECT_EQ(ProgressOn(device).ToGameProgress(),
              (GameProgress{.diamonds = 100, .unlockedMasks = {"rich"}, .starfishes = {{"Ice", Starfish::Second}}}));
}

TEST_F(ProgressRepository, EachChildHasItsOwnAndInjectionGivesTheCurrentOnes) {
    EXPECT_EQ(device.Container().TryResolve<ReactiveGameProgress>(), nullptr);
    device.SeedAndLogIn({.profiles = {{.name = "Mia"}, {.name = "Leo"}}});
    auto& profiles = device.Get<Vantrel::IProfileFacade>();
    const auto mia = profiles.Profiles()[0], leo = profiles.Profiles()[1];
    auto& repository = device.Get<IReactiveGameProgressRepository>();

    profiles.CurrentProfile().Set(leo);
    auto& injected = device.Get<ReactiveGameProgress>();
    injected.diamonds.Set(7);
    EXPECT_EQ(repository.Fetch(*leo).diamonds.Value(), 7);
    EXPECT_EQ(repository.Fetch(*mia).diamonds.Value(), 0);

    AwaitAll(profiles.DeleteProfile(*leo));
    injected.diamonds.Set(8);
    EXPECT_THROW(repository.Fetch(*leo), std::out_of_range);
}

TEST_F(ProgressRepository, AMirrorKeptPastALoginSavesIntoNoLaterOne) {
    const auto account = device.SeedAndLogIn(WithProgress({.diamonds = 40}));
    SyncAll(device);
    auto& stale = ProgressOn(device);
    device.Connection().CurrentAccount().Value()->Logout();
    EXPECT_THROW(ProgressOn(device), std::out_of_range);

    device.LogIn(account.id);
    SyncAll(device);
    stale.diamonds.Set(0);
    device.Restart();
    EXPECT_EQ(ProgressOn(device).diamonds.Value(), 40);
}

TEST_F(ProgressRepository, AnUnreadableDocumentLeavesTheMirrorAsItWasAndFollowing) {
    device.SeedAndLogIn();
    auto& progress = ProgressOn(device);
    progress.diamonds.Set(5);
    const auto save = [this](const QString& text) {
        device.Connection().ExternalAppData().Value()->SaveText(text, device.Get<Vantrel::IProfile>());
    };

    save(R"({"externalAppData":{"Diamonds":9,"Progression":[1]}})");
    EXPECT_EQ(progress.diamonds.Value(), 5);
    EXPECT_TRUE(device.LogText().contains("Error on GameProgress conversion"));
    save(R"({"externalAppData":{"Diamonds":6}})");
    EXPECT_EQ(progress.diamonds.Value(), 6);
}

TEST_F(ProgressRepository, AnUnreadableDocumentOutlastsTheSaveThatReplacesIt) {
    const QByteArray unreadable = R"({"externalAppData":{"Diamonds":900,"Progression":[1]}})";
    device.SeedAndLogIn();
    device.Connection().ExternalAppData().Value()->SaveText(unreadable, device.Get<Vantrel::IProfile>());
    device.Restart();
    ProgressOn(device).diamonds.Set(1);

    const auto kept = QDir(device.DataFolder()).entryInfoList({"progress-*.corrupt"});
    ASSERT_EQ(kept.size(), 1);
    QFile file(kept.front().filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), unreadable);
}

TEST_F(ProgressRepository, TwoDevicesThatPlayedApartEndUpWithTheGainsOfBoth) {
    const auto account =
        device.SeedAndLogIn(WithProgress({.diamonds = 200, .brushCount = 5, .progression = {{"Ice", {{{1}}}}}}));
    Device tablet(*this, GameProgressInstaller);
    tablet.LogIn(account.id);
    SyncAll(device);
    SyncAll(tablet);
    auto& here = ProgressOn(device);
    auto& there = ProgressOn(tablet);
    const auto play = [](ReactiveGameProgress& progress, int won, WorldProgress ice) {
        progress.brushCount.Set(progress.brushCount.Value() + 1);
        progress.progression.Set("Ice", ice);
        progress.diamonds.Set(progress.diamonds.Value() + won - 40);
        progress.shopUnlockedJaws.Add("gold");
        progress.purchasedItems.Set("gold", 40);
    };

    tablet.SetOnline(false);
    frames.Step(2s);
    play(here, 30, {{{3}, {1}}});
    play(there, 5, {{{2}, {2}, {1}}});
    SyncAll(device);
    frames.Step(10s);
    tablet.SetOnline(true);

    const GameProgress merged{.diamonds = 195,
                              .brushCount = 7,
                              .shopUnlockedJaws = {"gold"},
                              .purchasedItems = {{"gold", 40}},
                              .progression = {{"Ice", {{{3}, {2}, {1}}}}}};
    // The second round shows that nothing is counted again.
    for (int round = 0; round < 2; ++round) {
        SyncAll(tablet);
        SyncAll(device);
        EXPECT_EQ(here.ToGameProgress(), merged);
        EXPECT_EQ(there.ToGameProgress(), merged);
        frames.Step(10s);
    }
}

} // namespace
} // namespace Zorbel
