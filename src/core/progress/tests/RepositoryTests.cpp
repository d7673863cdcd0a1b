/*
 * Runs whole devices against a backend held by the test and checks that progress is saved,
 * restored and merged without loss. The first tests use one device: changes go through the mirror
 * that the repository gives out, and a restart or a new login shows what was stored. The others
 * let two devices of one account play apart and sync until their copies agree. In TwoDevices the
 * fixture keeps its own totals of what was earned, and faults set in the service decide when an
 * upload is stored and whether it is answered.
 */
#include "core/progress/tests/ProgressFixture.h"
#include "platform/data/Json.h"
#include "playerdata/progress/IExternalAppDataFacade.h"

#include <QDir>
#include <gmock/gmock.h>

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
        // 0 + 150 is above 100, so the other subscriber unlocks a mask and sets 100 while this one
        // is still running.
        progress.diamonds.Set(progress.diamonds.Value() + 150);
    });
    progress.diamonds.Where([](int diamonds) { return diamonds > 100; }).Subscribe(views, [&] {
        progress.unlockedMasks.Add("rich");
        progress.diamonds.Set(100);
    });

    // The first Set adds the world and only the second replaces its value, so the views react
    // once.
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
    // The mirror is resolved after Leo became the current child, so the 7 goes to him and not to
    // Mia.
    auto& injected = device.Get<ReactiveGameProgress>();
    injected.diamonds.Set(7);
    EXPECT_EQ(repository.Fetch(*leo).diamonds.Value(), 7);
    EXPECT_EQ(repository.Fetch(*mia).diamonds.Value(), 0);

    AwaitAll(profiles.DeleteProfile(*leo));
    // A mirror still held after its child was deleted can be changed without an error; asking the
    // repository for it anew throws.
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
    // The stale mirror belongs to the login that ended. Were it still saving, the restart would
    // read 0 instead of the 40 that came back with the sync.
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

    // This is valid JSON, but Progression is a list. The readable 9 is not taken either: a
    // document is applied whole or not at all.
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
    // This save replaces the stored document, so the unreadable bytes have to be put aside before
    // they are written over.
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
        // The win and the price of 40 go into one step: 200 + 30 - 40 = 190 here and 200 + 5 - 40
        // = 165 on the tablet.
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

    // Gold was paid twice and one price comes back: 190 + 165 - 200 + 40 = 195. Each level keeps
    // its higher stars, and 5 brushings become 7.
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

/// How two devices' uploads of one child's progress meet at the backend.
enum class Meeting { Replaced, Late, LostReply, Repeat, BoughtAtOnce };

class TwoDevices : public ProgressFixture, public testing::WithParamInterface<Meeting> {
protected:
    /// Brushes once, and is given a mask and diamonds for it.
    void Earn(Device& any, const QString& mask, int diamonds) {
        ReactiveGameProgress& progress = ProgressOn(any);
        progress.brushCount.Set(progress.brushCount.Value() + 1);
        progress.diamonds.Set(progress.diamonds.Value() + diamonds);
        progress.unlockedMasks.Add(mask);
        // These totals grow with each call, independently of what the device stores, and are what
        // both devices must show at the end.
        ++brushings;
        balance += diamonds;
        masks.push_back(mask);
    }
    /// As the game does, without waiting for the outcome.
    void Begin(Device& any) { any.Get<ISyncService>().SyncAll().CatchIgnore().Subscribe(working); }
    /// Its upload does its work only at `ReleaseHeld`, and is never answered.
    void BeginHeld(Device& any) {
        service.FailNext({.method = "POST", .target = "client_game_progress", .kind = Service::Fault::Kind::Hold});
        Begin(any);
        // Waits until the upload is held at the service, so that it was sent before the test does
        // anything more.
        ASSERT_TRUE(frames.StepUntil([this] { return service.StalledRequests() == 1; }));
    }

    int balance = 100;
    int brushings = 5;
    Identifiers masks;
    rx::Lifetime working;
};

// Listed in the order of Meeting, whose values are used as indexes here to name the tests.
constexpr const char* kMeetings[] = {"Replaced", "Late", "LostReply", "Repeat", "BoughtAtOnce"};

INSTANTIATE_TEST_SUITE_P(Uploads, TwoDevices,
                         testing::Values(Meeting::Replaced, Meeting::Late, Meeting::LostReply, Meeting::Repeat,
                                         Meeting::BoughtAtOnce),
                         [](const auto& info) { return kMeetings[static_cast<int>(info.param)]; });

TEST_P(TwoDevices, LoseNothingThatEitherHeldAndCountNoDiamondNorBrushingTwice) {
    // From before the tallies, as an earlier version left it.
    const auto account = device.SeedAndLogIn(WithProgress({.diamonds = 100, .brushCount = 5}));
    Device tablet(*this, GameProgressInstaller);
    tablet.LogIn(account.id);
    SyncAll(device);
    SyncAll(tablet);

    switch (GetParam()) {
    case Meeting::Replaced: // The phone's answered upload, replaced by the tablet's, sent before it.
        Earn(device, "phone", 10);
        Earn(tablet, "tablet", 20);
        BeginHeld(tablet);
        SyncAll(device);
        // The tablet's 120 now replaces the phone's 110, which the phone takes for stored.
        // Counting from that ancestor would give 120 + 110 - 110 = 120 and lose the phone's 10;
        // the tallies give 130.
        service.ReleaseHeld();
        break;
    case Meeting::Late: // The phone's upload, stored after the tablet has uploaded twice.
        Earn(device, "phone", 10);
        BeginHeld(device);
        for (const char* mask : {"tablet", "tablet again"}) {
            Earn(tablet, mask, 20);
            SyncAll(tablet);
        }
        // The phone's 110 is stored over the tablet's 140, so the tablet has to bring back its 40
        // and both must reach 150.
        service.ReleaseHeld();
        break;
    case Meeting::LostReply: // Stored, but the phone never learns of it; the tablet merges it first.
        Earn(device, "phone", 10);
        service.FailNext(
            {.method = "POST", .target = "client_game_progress", .kind = Service::Fault::Kind::CutAfterStoring});
        // The phone still counts from 100 although its 10 are stored. Once the backend holds 130,
        // plain counting would give 130 + 110 - 100 = 140, with the 10 in it twice.
        Begin(device);
        frames.Step(11s);
        SyncAll(tablet);
        Earn(tablet, "tablet", 20);
        SyncAll(tablet);
        break;
    case Meeting::Repeat: // The phone's upload, and its repeat, with the tablet's merge between them.
        Earn(device, "phone", 10);
        BeginHeld(device);
        frames.Step(11s);
        SyncAll(device);
        Earn(tablet, "tablet", 20);
        SyncAll(tablet);
        service.ReleaseHeld();
        break;
    case Meeting::BoughtAtOnce: // The same item, on both, before either has heard of the other's purchase.
        for (Device* any : {&device, &tablet}) {
            ReactiveGameProgress& progress = ProgressOn(*any);
            // Price and item form one change, so that no snapshot shows the diamonds gone without
            // the purchase.
            progress.ChangeTogether([&] {
                progress.diamonds.Set(progress.diamonds.Value() - 40);
                progress.shopUnlockedJaws.Add("gold");
                progress.purchasedItems.Set("gold", 40);
            });
        }
        // Both devices paid, but the expected balance falls once: 100 - 40 + 10 + 20 = 90.
        balance -= 40;
        Earn(device, "phone", 10);
        Earn(tablet, "tablet", 20);
        // Not awaited, so the tablet starts its own sync without the phone's outcome being known.
        Begin(device);
        SyncAll(tablet);
        break;
    }
    frames.Step(11s);
    // The second round shows that nothing is counted again.
    for (int round = 0; round < 2; ++round) {
        // The phone goes again after the tablet, to fetch what the tablet has just merged.
        for (Device* any : {&device, &tablet, &device}) {
            SyncAll(*any);
            frames.Step(6s);
        }
        for (Device* any : {&device, &tablet}) {
            const GameProgress progress = ProgressOn(*any).ToGameProgress();
            EXPECT_THAT(progress.unlockedMasks, testing::UnorderedElementsAreArray(masks)) << round;
            EXPECT_EQ(progress.diamonds, balance) << round;
            EXPECT_EQ(progress.brushCount, brushings) << round;
        }
    }
    // An earlier version reads the balance where it always was.
    const auto stored = data::Json::parse(service.AccountData(account.id))["profiles"][0]["progress"]["data"];
    EXPECT_EQ(stored["externalAppData"]["Diamonds"], balance);
    EXPECT_EQ(stored["externalAppData"]["BrushCount"], brushings);
    for (const char* tallies : {"DiamondTallies", "BrushTallies"})
        EXPECT_TRUE(stored["externalAppData"].contains(tallies)) << tallies;
}

} // namespace
} // namespace Zorbel
