/*
 * Stores brushings with chosen times per mouth zone, or plays one, and checks what the parents'
 * dashboard makes of them: coverage on the cards, the coloured jaw, the history and the request
 * for a review. Brush and kHasty supply the data, and ages are counted back from the player's own
 * clock, so a test that sets the clock must do so before it stores anything it wants measured
 * against it.
 */
#include "brushing/jaw/JawPresenter.h"
#include "core/progress/GameProgress.h"
#include "dashboard/checkup/CheckupRetrievers.h"
#include "foundation/preferences/KeyValueStorage.h"
#include "playerdata/brushings/IBrushingFacade.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "playerdata/recording/RecordBuilders.h"
#include "playerdata/recording/Zones.h"
#include "support/TestPlayer.h"
#include "support/roads/Dashboard.h"
#include "support/roads/MainRoad.h"
#include "support/roads/Startup.h"

namespace Zorbel::Testing {
namespace {

using namespace std::chrono_literals;
using Vantrel::MouthZone16;
using Shortfalls = std::map<MouthZone16, std::chrono::milliseconds>;

// The times are what each zone got, not what it lacked. With 5 seconds as the full time, sixteen
// zones could get 80; here they get 60 + 0 + 1 + 1 + 3 = 65, which is 81.25 percent and appears as
// "81%" on the cards.
const Shortfalls kHasty = {{MouthZone16::UpMolLeInt, 0s},
                           {MouthZone16::UpMolLeOcc, 1s},
                           {MouthZone16::LoIncExt, 1s},
                           {MouthZone16::LoMolRiOcc, 3s}};

Vantrel::IProfile& Child(Player& player, int index = 0) {
    return *player.Resolve<Vantrel::IProfileFacade>().Profiles()[index];
}

/// Stores a brushing in which every zone but those named got its full time.
void Brush(Player& player, std::chrono::seconds ago, const Shortfalls& shortfalls = {}, int child = 0,
           Vantrel::VantrelGames game = Vantrel::VantrelGames::Zorbel) {
    // The time in whole seconds also serves as the id, so brushings of one child need different
    // ages. A negative age puts the brushing in the future.
    const qint64 time = player.Clock().Now().toSecsSinceEpoch() - ago.count();
    Vantrel::ProcessedBrushingBuilder brushing;
    brushing.WithID(time).WithTimestamp(QDateTime::fromSecsSinceEpoch(time)).WithDuration(75);
    for (const MouthZone16 zone : data::EnumValues<MouthZone16>())
        brushing.WithPass(Vantrel::ToDetectionZone(zone), shortfalls.contains(zone) ? shortfalls.at(zone) : 5s);
    // The result is dropped on purpose; the journeys look at what the dashboard shows afterwards.
    std::ignore = player.Resolve<Vantrel::IBrushingFacade>().SendBrushing(brushing, Child(player, child), AsFlag(game));
}

Brushing::JawPresenter& Jaw(Player& player) {
    return dynamic_cast<Brushing::JawPresenter&>(player.WaitToSee("jaw"));
}

TEST(CheckupJourney, ABrushingJustPlayedShowsWhereTheBrushHasBeen) {
    TestPlayer player;
    StartAtHome(player);
    player.SetVision("zone", "LoMolLeOcc");
    PlayLevel(player, 1);
    player.Tap("Parents");
    PassDashboardGate(player);

    // One clean zone of sixteen is 6.25 percent, shown as 6.
    player.Tap("Checkup_6%");
    player.WaitFor("ParentalDashboard/CheckupJaw");
    for (const MouthZone16 zone : data::EnumValues<MouthZone16>()) {
        EXPECT_EQ(Jaw(player).CleanlinessOf(zone),
                  zone == MouthZone16::LoMolLeOcc ? Cleanliness::Clean : Cleanliness::Dirty)
            << data::EnumName(zone).toStdString();
    }
}

TEST(CheckupJourney, TheDayCardsFollowASyncThatDeletesTheChildShown) {
    TestPlayer phone;
    const auto account = StartLoggedIn(phone, {.profiles = {{.name = "Mia"}, {.name = "Leo"}}});
    Brush(phone, 2h);
    Brush(phone, 1h, kHasty, 1);
    phone.Wait(1);
    phone.Close();
    {
        // Deletes Leo on a second device while the phone is closed, so the phone's own list still
        // contains him.
        TestPlayer tablet({.beside = &phone});
        LogInQuietly(tablet, phone.Backend().MagicLink(account.id));
        const auto deletion = tablet.Resolve<Vantrel::IProfileFacade>().DeleteProfile(Child(tablet, 1)).Subscribe();
        tablet.Wait(1);
    }
    // With the service down the phone opens on its stored list, and Leo's card with 81% can be
    // seen before any sync removes it.
    phone.Backend().Stop();
    phone.Open();
    phone.Wait(1);
    OpenDashboard(phone);
    phone.Tap("Profile_Leo");
    phone.WaitToSee("Checkup_81%");

    // Each return to the list starts a sync, which ends after the cards have been made.
    phone.Tap("SettingsTab");
    phone.Backend().Start();
    phone.Tap("ProfilesTab");
    phone.WaitToSee("Checkup_100%");
    EXPECT_FALSE(phone.Sees("Checkup_81%"));
    EXPECT_FALSE(phone.Sees("Profile_Leo"));

    // Newer than Mia's full brushing of two hours ago, so her card has to change from 100% to 81%.
    Brush(phone, 1min, kHasty);
    phone.Tap("Profile_Mia");
    phone.WaitToSee("Checkup_81%");
}

TEST(CheckupJourney, AStoredBrushingShowsItsMissedZonesEvenWithTheServiceDown) {
    TestPlayer player;
    StartLoggedIn(player);
    Brush(player, 50h, {}, 0, Vantrel::VantrelGames::ZorbelTimed);
    // Stored out of order on purpose: the checkup must open on this newest brushing, and
    // NextBrushing must lead back in time to the full one of 14 hours ago.
    Brush(player, 1min, kHasty);
    Brush(player, 14h);
    player.Backend().Stop();
    OpenDashboard(player);

    player.Tap("Checkup_81%");
    player.WaitFor("ParentalDashboard/CheckupJaw");
    EXPECT_TRUE(player.Reads("1:15"));
    // Zones with 0 or 1 second count as dirty, which makes three; the one with 3 seconds is
    // medium.
    EXPECT_THAT(player.TextOf("ZonesDirty").toStdString(), testing::StartsWith("3 "));
    EXPECT_EQ(Jaw(player).CleanlinessOf(MouthZone16::UpMolLeInt), Cleanliness::Dirty);
    EXPECT_EQ(Jaw(player).CleanlinessOf(MouthZone16::LoMolRiOcc), Cleanliness::Medium);
    EXPECT_EQ(Jaw(player).CleanlinessOf(MouthZone16::UpMolLeExt), Cleanliness::Clean);
    EXPECT_FALSE(player.Sees("PreviousBrushing"));

    // A drag made of equal steps: a quarter of the screen to the right, and as far up.
    player.Drag("CheckupJaw", {270, -270});
    // The hint is away right after the drag and is back a second later.
    EXPECT_FALSE(player.Sees("GestureHint"));
    player.Wait(1);
    EXPECT_NEAR(Jaw(player).orientation(), 0.5, 0.02);
    EXPECT_NEAR(Jaw(player).opening(), 0.5, 0.02);
    EXPECT_TRUE(player.Sees("GestureHint"));

    player.Tap("NextBrushing");
    EXPECT_EQ(player.TextOf("Coverage"), "100%");
    EXPECT_EQ(Jaw(player).CleanlinessOf(MouthZone16::UpMolLeInt), Cleanliness::Clean);

    player.Tap("NextBrushing");
    EXPECT_EQ(player.TextOf("Coverage"), "0%");
    EXPECT_DOUBLE_EQ(Jaw(player).opacity(), 0.33);
    EXPECT_FALSE(player.Sees("NextBrushing"));

    player.Tap("Back");
    player.WaitFor("ParentalDashboard/DetailedProfileList");
}

TEST(CheckupJourney, TheOldListLeadsThroughTheChildsOwnHistory) {
    TestPlayer player({.preferences = {"NewParentalDashboardEnabled=0"}});
    StartLoggedIn(player, {.profiles = {{.name = "Mia"}, {.name = "Leo"}}});
    // All three brushings belong to Leo, so Mia's page must be empty rather than show her
    // brother's history.
    Brush(player, 2h, kHasty, 1);
    Brush(player, 3h, {}, 1);
    Brush(player, 26h, {}, 1);
    OpenDashboard(player);

    player.Tap("Profile_Mia");
    player.WaitFor("ParentalDashboard/ProfileDetail");
    player.WaitToSee("NoBrushings");
    player.Tap("Back");
    player.WaitFor("ParentalDashboard/ProfileList");

    player.Tap("Profile_Leo");
    player.Tap("Checkup_81%");
    player.WaitFor("ParentalDashboard/CheckupJaw");
    EXPECT_EQ(player.Look().Texts().back(), "Leo") << "the checkup is headed by the child's name";
    player.Tap("Back");
    player.WaitFor("ParentalDashboard/ProfileDetail");
    EXPECT_TRUE(player.Reads("Leo"));
    player.Tap("EditProfile");
    player.WaitFor("ParentalDashboard/ProfileEdition");
}

TEST(CheckupJourney, TheHistoryEndsExactlyAtItsWindowAndBeginsWithTheFuture) {
    TestPlayer player;
    StartLoggedIn(player);
    // Brush stores whole seconds, so the clock is set to one too. A leftover fraction would
    // already push the oldest brushing out of the window.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(player.Clock().Now().toSecsSinceEpoch());
    player.Clock().SetNow(now);
    Brush(player, Dashboard::kHistorySpan);
    Brush(player, -1h);
    const Dashboard::BrushingRetriever retriever(player.Resolve<Vantrel::IBrushingFacade>(), player.Clock());

    const auto brushings = retriever.GetBrushingsForTimeSpan(Child(player), Dashboard::kHistorySpan);
    ASSERT_EQ(brushings.size(), 2);
    EXPECT_GT(brushings[0].timestamp, now);

    // One millisecond more drops the brushing at the edge, while the one in the future stays.
    player.Clock().SetNow(now.addMSecs(1));
    EXPECT_EQ(retriever.GetBrushingsForTimeSpan(Child(player), Dashboard::kHistorySpan).size(), 1);
}

// Recognises the request by the date the game stores for it. Once it has been made the answer
// stays true for that day, so a refusal has to be tested first.
bool AsksForReview(Player& player) {
    OpenDashboard(player);
    const QString asked = player.Resolve<Vantrel::IPersistentKeyValueStorage>().GetString("AppReviewLastRequest", {});
    return QDate::fromString(asked, "MM/dd/yyyy") == player.Clock().Now().date();
}

std::string WithStars(int stars) {
    // Makes one level per star, each with a single star, so 14 stars are 14 levels.
    const GameProgress progress{.progression = {{"Bathroom", {std::vector(stars, LevelProgress{1})}}}};
    return ExternalAppData{progress}.ToJson().toStdString();
}

TEST(ReviewJourney, OneChildMustBrushWellThreeTimesInAWeek) {
    TestPlayer player;
    StartLoggedIn(player, {.profiles = {{.name = "Mia", .progress = WithStars(14)}, {.name = "Leo"}}});
    // Gives each child two full brushings this week. The four together must not be enough, as they
    // are not one child's.
    for (const int child : {0, 1}) {
        Brush(player, 1h + child * 1min, {}, child);
        Brush(player, 2h + child * 1min, {}, child);
    }
    Brush(player, 3h, kHasty, 1);
    // Leo's third full brushing is eight days old and the hasty one does not count, so he stays at
    // two for the week.
    Brush(player, 8 * 24h, {}, 1);
    EXPECT_FALSE(AsksForReview(player));

    // Six days is within the week and brings Leo to three.
    Brush(player, 6 * 24h, {}, 1);
    EXPECT_TRUE(AsksForReview(player));
}

TEST(ReviewJourney, FifteenStarsAreEnough) {
    TestPlayer player;
    // No brushing is stored here, so the stars alone must bring the request; with 14 and two good
    // brushings, Mia did not get it above.
    StartLoggedIn(player, {.profiles = {{.progress = WithStars(15)}}});
    EXPECT_TRUE(AsksForReview(player));
}

} // namespace
} // namespace Zorbel::Testing
