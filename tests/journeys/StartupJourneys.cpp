/*
 * Plays whole sessions of the game through a TestPlayer and compares what is on screen, what the
 * device keeps and what the service holds. The startup journeys go through terms, warning and
 * downloads, the sync journeys set progress on the device against the service's copy, and the
 * scene journeys break or interrupt a change of scene and check where the child ends up. A fault
 * is armed before the step that sends the request it is meant for, and waits in between let
 * earlier requests finish so that they do not use it up.
 */
#include "backend/session/IAccountConnectionService.h"
#include "backend/session/IAccountFacade.h"
#include "backend/transport/database/PersistentTomebase.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "core/scenes/SceneStateGraph.h"
#include "foundation/preferences/Toggles.h"
#include "platform/data/Json.h"
#include "support/TestPlayer.h"
#include "support/roads/MainRoad.h"
#include "support/roads/Shopping.h"
#include "support/roads/Startup.h"
#include "support/roads/WorldMap.h"

namespace Zorbel::Testing {
namespace {

using Service::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Journeys that pass this preference begin at the warning; those without it have the terms to
// answer first.
const QString kGlobalFlavour = "AppFlavour=Zorbel";

/// A first start on which the bundle of that name cannot be fetched, once.
void StartWithFailingDownload(Player& player, const std::string& bundle, Fault::Kind kind) {
    // The player is already running when it gets here, so it is closed before its bundles are
    // deleted. The fault is armed before the game opens again, because the new run may ask for the
    // bundle at once.
    player.Close();
    QDir(player.DataFolder() + "/bundles").removeRecursively();
    player.Backend().FailNext({.target = "/bundles/" + bundle, .kind = kind});
    player.Open();
}

/// The popups in view, the lowest first.
QStringList PopupsInView(Player& player) {
    QStringList names;
    for (const QQuickItem* item : player.Look().Items()) {
        // The end of the object name decides. A button such as "PopupPrimary" is therefore not
        // counted, and neither is the warning, which the journeys know by its "WarningOk" control.
        if (item->objectName().endsWith("Popup"))
            names << item->objectName();
    }
    return names;
}

/// A first start in China: the terms come alone, then the warning alone, whatever the download has meanwhile to ask.
void AnswerTheTermsAndTheWarning(Player& player) {
    player.WaitToSee("TermsPopup");
    // Gives a download that has failed or needs leave the time to put up its own popup, which the
    // exact match below would then catch.
    player.Wait(3);
    EXPECT_THAT(PopupsInView(player), ElementsAre("TermsPopup"));
    player.Tap("PopupPrimary");
    player.Wait(1);
    // The warning is in view at this point, yet the list is empty because it does not count as a
    // popup. Anything listed here would be a question that came too early.
    EXPECT_THAT(PopupsInView(player), IsEmpty()) << "the warning is read before anything else is asked";
    player.Tap("WarningOk");
}

// Runs two starts on one device: the first has to fetch bundles, and the second, with the bundles
// already there, must not ask for a single one.
TEST(Startup, AFirstStartLeadsThroughTermsWarningAndDownloadToTheOnboarding) {
    TestPlayer player;
    player.Tap("PrivacyPolicy");
    EXPECT_THAT(player.App().Host().launcher.Opened(), Contains("https://zorbel.example/en/china/privacy"));
    EXPECT_FALSE(player.Look().Controls().contains("WarningOk")) << "the terms are modal";
    PassStartup(player);
    EXPECT_EQ(player.Scene(), "Onboarding");
    EXPECT_FALSE(player.Backend().Requests("GET", "/bundles/").empty());

    // Forgets the requests of the first start, so that the check at the end sees those of the
    // second alone.
    player.Backend().ClearRequests();
    player.Restart();
    PassStartup(player);
    EXPECT_THAT(player.Backend().Requests("GET", "/bundles/"), IsEmpty());
}

TEST(Startup, RefusingTheTermsQuits) {
    TestPlayer player;
    player.Tap("PopupSecondary");
    EXPECT_TRUE(player.App().Host().application.HasQuit());
}

// The service is stopped before the restart, so the login that leads to Home can come from nowhere
// but the device.
TEST(Startup, AStoredLoginLeadsHomeEvenWithTheServiceDown) {
    TestPlayer player;
    StartLoggedIn(player);
    player.Backend().Stop();
    player.Restart();
    EXPECT_FALSE(player.Sees("TermsPopup"));
    PassStartup(player);
    EXPECT_EQ(player.Scene(), "Home");
}

TEST(Startup, AFailedNecessaryDownloadIsRetriedWithoutTheWarning) {
    // An error reply and a connection cut off must end in the same popup. Each kind gets a new
    // player, so nothing downloaded in the first round helps the second.
    for (const auto kind : {Fault::Kind::Reply, Fault::Kind::CutBeforeStoring}) {
        TestPlayer player({.preferences = {kGlobalFlavour}});
        StartWithFailingDownload(player, "world-jungle", kind);
        player.Tap("WarningOk");
        player.WaitToSee("NecessaryDownloadFailedPopup");
        // Asks for another try. WarningOk is not tapped a second time, so the onboarding has to be
        // reached without the warning being put again.
        player.Tap("PopupPrimary");
        player.WaitFor("Onboarding");
    }
}

TEST(Startup, AFailedDownloadWaitsForTheTermsAndTheWarning) {
    TestPlayer player;
    StartWithFailingDownload(player, "world-jungle", Fault::Kind::Reply);
    AnswerTheTermsAndTheWarning(player);
    player.WaitToSee("NecessaryDownloadFailedPopup");
    player.Tap("PopupPrimary");
    player.WaitFor("Onboarding");
}

TEST(Startup, ADownloadThatStallsTimesOut) {
    TestPlayer player({.preferences = {kGlobalFlavour}});
    StartWithFailingDownload(player, "world-jungle", Fault::Kind::Stall);
    player.Tap("WarningOk");
    player.WaitToSee("NecessaryDownloadFailedPopup", 2000); // Game time races while the other downloads finish.
    // The secondary button gives up. On this popup that quits the game, whereas on
    // DownloadFailedPopup, which is for an optional bundle, it lets the game go on.
    player.Tap("PopupSecondary");
    EXPECT_TRUE(player.App().Host().application.HasQuit());
}

TEST(Startup, TheGameGoesOnWithoutAnOptionalDownload) {
    TestPlayer player({.preferences = {kGlobalFlavour}});
    StartWithFailingDownload(player, "world-shop", Fault::Kind::Reply);
    player.Tap("WarningOk");
    player.WaitToSee("DownloadFailedPopup");
    player.Tap("PopupSecondary");
    player.WaitFor("Onboarding");
}

TEST(Startup, OnCellularDataTheTermsAndTheWarningComeBeforeTheDownloadQuestion) {
    TestPlayer player({.device = {"network=cellular"}});
    AnswerTheTermsAndTheWarning(player);
    player.WaitToSee("DownloadRequiredPopup");
    player.Tap("PopupSecondary");
    player.WaitToSee("NecessaryDownloadFailedPopup");
    // Refusing cellular data counts as a failed necessary download, and trying again leads back to
    // the question instead of starting the download.
    player.Tap("PopupPrimary");

    // What was answered is not asked again; the download's question is.
    player.WaitToSee("DownloadRequiredPopup");
    // The exact match also shows that the failure popup has closed and that the terms have not
    // returned beneath the question.
    EXPECT_THAT(PopupsInView(player), ElementsAre("DownloadRequiredPopup"));
    EXPECT_FALSE(player.Sees("WarningOk"));
    player.Tap("PopupPrimary");
    player.WaitFor("Onboarding");
}

TEST(Startup, NothingIsDownloadedOverCellularDataWithoutLeave) {
    TestPlayer player({.preferences = {kGlobalFlavour}, .device = {"network=cellular"}});
    player.Tap("WarningOk");
    player.WaitToSee("DownloadRequiredPopup");
    player.Tap("PopupSecondary");
    player.WaitToSee("NecessaryDownloadFailedPopup");
    // Checked after the refusal and before leave is given, while the record of requests still
    // covers the whole life of this player.
    EXPECT_THAT(player.Backend().Requests("GET", "/bundles/"), IsEmpty());

    player.Tap("PopupPrimary");
    player.WaitToSee("DownloadRequiredPopup");
    player.Tap("PopupPrimary");
    player.WaitFor("Onboarding");
}

TEST(Startup, TheDateChoosesTheSeason) {
    TestPlayer player({.device = {"date=2026-10-30T19:00"}});
    EXPECT_TRUE(player.Resolve<Vantrel::AppSeasonToggle>().IsHalloweenSeason());
    player.SetDevice("date", "2026-12-01T19:00");
    player.Restart();
    EXPECT_TRUE(player.Resolve<Vantrel::AppSeasonToggle>().IsNormalSeason());
}

// The part of a child's progress that playing changes, compared as a whole. Played{100, 1, {{1}}}
// reads as 100 diamonds, one brushing and a single Bathroom level with one star.
struct Played {
    int diamonds;
    int brushCount;
    std::vector<LevelProgress> bathroom;
    bool operator==(const Played&) const = default;

    // GoogleTest finds this function by argument-dependent lookup and uses it to print both sides
    // when a comparison fails.
    friend void PrintTo(const Played& played, std::ostream* out) {
        *out << played.diamonds << " diamonds, " << played.brushCount << " brushings, stars";
        for (const LevelProgress& level : played.bathroom)
            *out << ' ' << level.stars;
    }
};

// Reads the progress the running game holds, not the service's copy, so the player has to be open.
// A child who has no Bathroom entry yet gets an empty list of levels.
Played PlayedOn(Player& player) {
    const auto& progress = player.Resolve<IReactiveGameProgressRepository>().Fetch();
    const auto bathroom = progress.progression.Find("Bathroom");
    return {progress.diamonds.Value(), progress.brushCount.Value(),
            bathroom ? bathroom->levels : std::vector<LevelProgress>{}};
}

// Two devices start from the same synced progress and each wins something the other does not know
// of. The merge must keep both gains, count the common start once, and stay the same when it is
// synced again.
TEST(Sync, TwoDevicesThatPlayedApartEachKeepWhatBothWon) {
    const GameProgress synced{.diamonds = 100, .brushCount = 1, .progression = {{"Bathroom", Levels(1, 1)}}};
    const QStringList permitted{"camera=granted", "gallery=granted"};
    TestPlayer phone({.device = permitted});
    const auto account = StartLoggedIn(phone, {.profiles = {ChildWith(synced)}});
    PassStartup(phone);
    // Closed while the tablet plays, so that the phone's next session starts from the old common
    // progress.
    phone.Close();

    // The tablet learns the same progress, then plays the second level without a network.
    TestPlayer tablet({.beside = &phone, .device = permitted});
    LogInQuietly(tablet, phone.Backend().MagicLink(account.id));
    PassStartup(tablet);
    ASSERT_EQ(PlayedOn(tablet), (Played{100, 1, {{1}}}));
    // Without a network the tablet's winnings stay on it, and the service does not learn of them
    // before the phone has uploaded its own.
    tablet.SetDevice("network", "none");
    PlayLevel(tablet, 2);
    const Played onTablet = PlayedOn(tablet);
    tablet.Close();

    // Meanwhile the phone plays the first level again, and its progress reaches the service.
    phone.Open();
    PassStartup(phone);
    PlayLevel(phone, 1);
    phone.Wait(6);
    const Played onPhone = PlayedOn(phone);
    phone.Close();
    // Both devices must have won diamonds, or the sum below could come out right although one side
    // had been dropped.
    ASSERT_GT(onPhone.diamonds, synced.diamonds);
    ASSERT_GT(onTablet.diamonds, synced.diamonds);

    // Each total contains the 100 synced diamonds, so they are taken off once: 130 on the phone
    // and 120 on the tablet would make 150. The brushings go the same way, 2 + 2 - 1 = 3. The
    // first level takes its three stars from the phone, the second from the tablet.
    const Played merged{onPhone.diamonds + onTablet.diamonds - synced.diamonds, 3, {{3}, {3}}};
    tablet.Open();
    tablet.SetDevice("network", "wifi");
    // The tablet was opened while still offline; this restart gives it a start with the network
    // present, on which it can fetch and merge.
    tablet.Restart();
    PassStartup(tablet);
    tablet.Wait(6);
    EXPECT_EQ(PlayedOn(tablet), merged);
    tablet.Close();

    phone.Open();
    PassStartup(phone);
    EXPECT_EQ(PlayedOn(phone), merged);
    // One more start would show a gain that is added again at each sync, since the diamonds would
    // then exceed the merged sum.
    phone.Restart();
    PassStartup(phone);
    EXPECT_EQ(PlayedOn(phone), merged) << "the merge is counted once";
}

/// What a journey checks of a child's progress beyond `Played`.
struct Owned {
    std::optional<QString> color;
    Identifiers jaws;
    // Maps each item bought to its price.
    Dictionary<int> purchases;
    bool operator==(const Owned&) const = default;

    friend void PrintTo(const Owned& owned, std::ostream* out) {
        *out << "colour " << owned.color.value_or("none").toStdString() << ", jaws";
        for (const QString& jaw : owned.jaws)
            *out << ' ' << jaw.toStdString();
        *out << ", purchases";
        for (const auto& [item, price] : owned.purchases)
            *out << ' ' << item.toStdString() << '=' << price;
    }
};

Owned OwnedOn(Player& player) {
    const GameProgress progress = player.Resolve<IReactiveGameProgressRepository>().Fetch().ToGameProgress();
    return {progress.favoriteColor, progress.shopUnlockedJaws, progress.purchasedItems};
}

/// The child's progress as the service holds it.
data::Json StoredProgress(Player& player, const Service::SeededAccount& account) {
    // Takes the first profile of the account, so the journeys that use this seed a single child.
    return data::Json::parse(player.Backend().AccountData(account.id))["profiles"][0]["progress"];
}

// Each field holds something other than an empty or zero value, so a copy that was lost or reset
// shows in whichever field it touches.
const GameProgress kEarned{.diamonds = 100,
                           .favoriteColor = "green",
                           .brushCount = 2,
                           .shopUnlockedJaws = {"JawGold"},
                           .purchasedItems = {{"JawGold", 40}},
                           .progression = {{"Bathroom", Levels(2, 3)}}};

// Looks at both ends: the running game must show the earned progress, and the service must still
// hold it. A spoilt copy that was hidden on screen but uploaded would fail on the stored values.
void ExpectTheEarnedProgressOn(Player& player, const Service::SeededAccount& account, const std::string& why) {
    EXPECT_EQ(PlayedOn(player), (Played{100, 2, {{3}, {3}}})) << why;
    EXPECT_EQ(OwnedOn(player), (Owned{"green", {"JawGold"}, {{"JawGold", 40}}})) << why;
    const data::Json stored = StoredProgress(player, account)["data"]["externalAppData"];
    EXPECT_EQ(stored["Diamonds"], 100) << why;
    EXPECT_EQ(stored["FavoriteColor"], "green") << why;
    EXPECT_EQ(stored["PurchasedItems"], data::Json::parse(R"({"JawGold":40})")) << why;
}

TEST(Sync, AStoredCopyThatCannotBeReadGivesWayToTheBackendsAndIsKeptAside) {
    // Two kinds of damage. The cut leaves half a text, which no longer parses; the other stays
    // valid JSON but turns the number 100 into a string.
    const auto cut = [](const std::string& text) { return text.substr(0, text.size() / 2); };
    const auto mistyped = [](std::string text) {
        // The 14 characters replaced are exactly "Diamonds":100 with its quotes. If the text were
        // written with a space after the colon, find would return npos and replace would throw.
        return text.replace(text.find("\"Diamonds\":100"), 14, "\"Diamonds\":\"100\"");
    };
    for (const auto& spoil : std::vector<std::function<std::string(const std::string&)>>{cut, mistyped}) {
        TestPlayer phone;
        const auto account = StartLoggedIn(phone, {.profiles = {ChildWith(kEarned)}});
        PassStartup(phone);
        phone.Close();
        {
            // Opened while the game is closed, and in a block of its own so that the database
            // object is gone before the game starts again.
            Vantrel::PersistentTomebase database(phone.DataFolder() + "/AppDatabase.db");
            const QString current = "ExternalAppDataRecord" + QString::number(account.profileIds[0]);
            data::Json record = *database.Find(current, 0);
            // Content is itself JSON kept as a string, so spoiling it leaves the surrounding
            // record readable.
            record["Content"] = spoil(record["Content"].get<std::string>());
            database.Put(current, 0, record);
        }

        phone.Open();
        PassStartup(phone);
        phone.Wait(10);
        ExpectTheEarnedProgressOn(phone, account, "the spoilt copy is neither shown nor sent");
        // The unreadable copy must be set aside in one file, not thrown away.
        EXPECT_EQ(QDir(phone.DataFolder()).entryList({"progress-*.corrupt"}).size(), 1u);
        phone.Restart();
        PassStartup(phone);
        ExpectTheEarnedProgressOn(phone, account, "after a restart");
    }
}

TEST(Sync, ACopyFromTheBackendThatHasLostValuesIsLeftAlone) {
    using Spoil = std::function<void(data::Json&)>;
    const std::pair<const char*, Spoil> spoils[] = {
        {"null diamonds", [](data::Json& progress) { progress["Diamonds"] = nullptr; }},
        {"a null jaw", [](data::Json& progress) { progress["ShopUnlockedJaws"][0] = nullptr; }},
        {"negative diamonds", [](data::Json& progress) { progress["Diamonds"] = -28; }},
        {"negative stars",
         [](data::Json& progress) { progress["Progression"]["Bathroom"]["Levels"][0]["Stars"] = -29; }},
        {"99 stars", [](data::Json& progress) { progress["Progression"]["Bathroom"]["Levels"][0]["Stars"] = 99; }},
    };
    TestPlayer phone;
    const auto account = StartLoggedIn(phone, {.profiles = {ChildWith(kEarned)}});
    PassStartup(phone);
    // Names the child's profile as updated, which makes the phone fetch its progress. For a
    // profile with id 7 the list would read [7].
    const std::string changed =
        R"({"games":{"version":99,"updated_profile_ids":[)" + std::to_string(account.profileIds[0]) + "]}}";
    for (const auto& [name, spoil] : spoils) {
        phone.Close();
        // The same phone serves all rounds and its requests add up, so the count before each round
        // is the mark to compare with.
        const auto downloads = phone.Backend().Requests("GET", "client_game_progress").size();
        // Starts from the service's true copy and spoils one value, so a difference seen
        // afterwards can be put down to that value.
        data::Json reply = StoredProgress(phone, account);
        spoil(reply["data"]["externalAppData"]);
        phone.Backend().FailNext({.method = "GET", .target = "?games=", .status = 200, .body = changed});
        phone.Backend().FailNext(
            {.method = "GET", .target = "client_game_progress", .status = 200, .body = reply.dump()});
        phone.Open();
        PassStartup(phone);
        phone.Wait(10);
        // Proves that progress was fetched in this round. Without it the checks below would also
        // pass if the phone had never asked.
        ASSERT_GT(phone.Backend().Requests("GET", "client_game_progress").size(), downloads) << name;
        ExpectTheEarnedProgressOn(phone, account, name);
    }
}

TEST(Sync, AnUploadThatArrivesLateDoesNotTakeProgressBack) {
    TestPlayer phone({.device = {"camera=granted", "gallery=granted"}});
    const auto account = StartLoggedIn(phone, {.profiles = {ChildWith({.diamonds = 100})}});
    PassStartup(phone);
    PlayLevel(phone, 1);
    // Lets the upload of the first brushing go through, so that the fault armed next meets the
    // second.
    phone.Wait(6);

    // On a slow network, an upload of the second brushing times out, and reaches the service after the next one.
    phone.Backend().FailNext({.method = "POST", .target = "client_game_progress", .kind = Fault::Kind::StoreLate});
    PlayLevel(phone, 2);
    phone.Wait(40);
    PlayLevel(phone, 3);
    phone.Wait(6);
    // Asks the service anew at each call, since its copy changes between the checks.
    const auto stored = [&] { return StoredProgress(phone, account)["data"]["externalAppData"]; };
    // The late upload carries two brushings; had it replaced the newer copy, the service would
    // show 2 here instead of 3. The diamonds are compared with the phone's own count because the
    // winnings are not fixed in this journey.
    const auto expectThreeBrushings = [&](const std::string& when) {
        EXPECT_EQ(PlayedOn(phone).brushCount, 3) << when;
        EXPECT_EQ(PlayedOn(phone).bathroom.size(), 3u) << when;
        EXPECT_EQ(stored()["BrushCount"], 3) << when;
        EXPECT_EQ(stored()["Diamonds"], PlayedOn(phone).diamonds) << when;
    };
    expectThreeBrushings("after the late upload");

    // A start syncs with the service, so an old copy there would now reach the phone as well.
    phone.Restart();
    PassStartup(phone);
    phone.Wait(6);
    expectThreeBrushings("after a restart");
}

/// From Home or the shop to the map.
void GoToTheMap(Player& player) {
    // Any scene other than Home or the map is left by a single tap on Back, so the caller must be
    // one step away from the map.
    if (player.Scene() == "Home")
        PlayToTheMap(player);
    else if (player.Scene() != "WorldMap")
        player.Tap("Back");
    player.WaitFor("WorldMap");
}

TEST(Sync, OurUploadThatLandsAfterASyncOrARestartDoesNotTakeProgressBack) {
    enum class Between { LeavingTheShop, Closing, Killing };
    enum class Later { Purchase, Brushing };
    // Each road pairs what happens while the upload is held with the progress made afterwards.
    // That later progress is what an old copy could wipe out.
    const struct {
        const char* name;
        Between between;
        Later later;
    } roads[] = {
        {"leaving the shop for the map, then a purchase", Between::LeavingTheShop, Later::Purchase},
        {"leaving the shop for the map, then a brushing", Between::LeavingTheShop, Later::Brushing},
        {"closing the app, then a purchase", Between::Closing, Later::Purchase},
        {"killing the app, then a brushing", Between::Killing, Later::Brushing},
    };
    for (const auto& road : roads) {
        TestPlayer phone({.device = {"camera=granted", "gallery=granted"}});
        const auto account = StartLoggedIn(phone, {.profiles = {ChildWith({.diamonds = 5000})}});
        PassStartup(phone);
        GoToTheMap(phone);
        phone.Tap("Shop");
        phone.WaitFor("Shop");
        // Leaves time for uploads from the start to finish, so that the hold catches the purchase.
        phone.Wait(7);

        // On a slow network the upload of a purchase times out, and reaches the service long after.
        phone.Backend().FailNext({.method = "POST", .target = "client_game_progress", .kind = Fault::Kind::Hold});
        BuyAndEquip(phone, "Mask", "Shop_Unicorn");
        phone.Wait(7);
        switch (road.between) {
        case Between::LeavingTheShop: GoToTheMap(phone); break;
        case Between::Closing:
            phone.Close();
            phone.Open();
            PassStartup(phone);
            break;
        case Between::Killing:
            phone.Restart();
            PassStartup(phone);
            break;
        }
        // Long enough for the held upload to time out, and for the same copy to go up again.
        phone.Wait(12);

        GoToTheMap(phone);
        if (road.later == Later::Purchase) {
            phone.Tap("Shop");
            phone.WaitFor("Shop");
            BuyAndEquip(phone, "Jaw", "Jaw_Dino");
            GoToTheMap(phone);
        } else {
            OpenIsland(phone, "Bathroom");
            StartLevel(phone, 1);
            BrushToTheEnd(phone);
            PassRewards(phone);
        }
        phone.Wait(7);
        // Taken before the held upload is let go; the phone and the service are both measured
        // against these values at the end.
        const Played played = PlayedOn(phone);
        const Owned owned = OwnedOn(phone);
        // Makes sure the road was really travelled: two purchases if the mask was followed by a
        // jaw, otherwise one, and a brushing only on the roads that have one.
        ASSERT_EQ(owned.purchases.size(), road.later == Later::Purchase ? 2u : 1u) << road.name;
        ASSERT_EQ(played.brushCount, road.later == Later::Brushing ? 1 : 0) << road.name;

        // The oldest copy now arrives last. The restart after it makes the phone sync with
        // whatever the service has kept.
        phone.Backend().ReleaseHeld();
        phone.Restart();
        PassStartup(phone);
        phone.Wait(7);
        EXPECT_EQ(PlayedOn(phone), played) << road.name;
        EXPECT_EQ(OwnedOn(phone), owned) << road.name;
        const data::Json stored = StoredProgress(phone, account)["data"]["externalAppData"];
        EXPECT_EQ(stored["Diamonds"], played.diamonds) << road.name;
        EXPECT_EQ(stored["BrushCount"], played.brushCount) << road.name;
        EXPECT_EQ(stored["PurchasedItems"].size(), owned.purchases.size()) << road.name;
    }
}

TEST(SceneChanges, ALogoutLeadsToTheOnboardingAtAnyMomentOfTheClouds) {
    // Zero skips the wait altogether, so the logout falls in the same moment as the event that
    // starts the change of scene.
    for (const double seconds : {0.0, 0.3, 0.58, 0.62, 0.9, 2.0}) {
        TestPlayer player;
        StartLoggedIn(player);
        PassStartup(player);
        player.Resolve<ZorbelNavigationStateMachine>().ForceEvent(ZorbelNavigationEvents::GoToWorldMap);
        if (seconds > 0)
            player.Wait(seconds);
        player.Resolve<Vantrel::IAccountConnectionService>().CurrentAccount().Value()->Logout();
        player.WaitFor("Onboarding");
        player.Wait(2);
        // One loaded scene means that neither the map nor the clouds stayed behind the onboarding.
        EXPECT_EQ(player.Resolve<engine::Scenes>().Loaded().size(), 1u) << seconds;
    }
}

TEST(SceneChanges, AnAccountThatTheServiceRefusesIsLeftForTheOnboarding) {
    const auto refuseTheAccount = [](Player& player) {
        // The refresh is refused along with the account request, since a new access token could
        // otherwise keep the login alive.
        player.Backend().FailNext(
            {.target = "/v3/accounts/", .status = 401, .body = Service::ErrorBody(401, /*InvalidAccessToken*/ 5)});
        player.Backend().FailNext(
            {.target = "refresh_token/", .status = 401, .body = Service::ErrorBody(401, /*InvalidRefreshToken*/ 24)});
    };
    for (const bool atStartUp : {true, false}) {
        TestPlayer player({.device = {"camera=granted", "gallery=granted"}});
        StartLoggedIn(player);
        if (atStartUp) {
            refuseTheAccount(player);
            player.Restart();
            PassStartup(player);
        } else {
            PassStartup(player);
            player.Wait(1);
            // Armed once the game has settled at Home, so that the refusal meets a request made
            // while playing and not one from the start.
            refuseTheAccount(player);
            player.Tap("Play");
            player.WaitUntil("the map", [&] { return player.Scene() != "Home"; });
            player.WaitFor("DailyReward");
            player.Tap("Next");
            player.Tap("Ok");
            player.WaitFor("Onboarding");
        }
        EXPECT_EQ(player.Scene(), "Onboarding") << atStartUp;
        EXPECT_FALSE(player.Resolve<Vantrel::IAccountConnectionService>().CurrentAccount().Value());
        EXPECT_THAT(player.Backend().Requests("GET", "/client_game_progress/"), IsEmpty()) << atStartUp;
    }
}

TEST(SceneChanges, ASceneThatCannotBeMadeTakesTheChildHome) {
    // Without what the scene before hands them, these two cannot be made: one comes behind the clouds, one not.
    for (const auto scene : {ZorbelNavigationScenes::Reward, ZorbelNavigationScenes::DetailedWorldmap}) {
        TestPlayer player;
        StartLoggedIn(player);
        PassStartup(player);
        player.Resolve<ZorbelSceneMachine>().StartAt(scene, {});
        player.WaitFor("Home");
        player.Wait(2);
        EXPECT_TRUE(player.Look().Controls().contains("Play")) << data::EnumName(scene).toStdString();
        EXPECT_EQ(player.Resolve<engine::Scenes>().Loaded().size(), 1u) << "the clouds are gone";
        // Shows that the scene did fail, so that arriving at Home is a recovery and not the result
        // of a request that was ignored.
        EXPECT_FALSE(player.TakeFaults().empty()) << "the scene really failed";
    }
}

TEST(SceneChanges, ARefusedCameraOpensAPopupAndChangesNothing) {
    TestPlayer player({.device = {"camera=denied"}});
    StartLoggedIn(player);
    PassStartup(player);
    // The event reports false when the change is refused, and the scene must still be Home after
    // the popup is closed.
    EXPECT_FALSE(player.Resolve<ZorbelNavigationStateMachine>().ForceEvent(ZorbelNavigationEvents::GoToTutorial));
    player.WaitToSee("CameraPermissionPopup");
    player.Tap("PopupOk");
    EXPECT_EQ(player.Scene(), "Home");
    EXPECT_THAT(player.TakeLog().join('\n').toStdString(), testing::HasSubstr("BC_CloseCameraDeniedPopUp"));
}

} // namespace
} // namespace Zorbel::Testing
