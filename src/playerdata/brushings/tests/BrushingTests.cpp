/*
 * Runs the brushing facade on simulated devices against a simulated backend, and judges it by the
 * requests that arrive and by what the devices hold afterwards. The fixture logs one device in to
 * a seeded account; some tests log a second one, the tablet, in to see what comes down. Faults are
 * queued on the service before the call that is to meet them. Streams do no work until they are
 * subscribed to, so the helpers either await them or hand them to the test to do so.
 */
#include "backend/session/IAccountFacade.h"
#include "backend/transport/database/IBackendDB.h"
#include "backend/transport/http/BackendExceptions.h"
#include "playerdata/brushings/IBrushingFacade.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "playerdata/recording/RecordBuilders.h"
#include "support/Device.h"

namespace Vantrel {
namespace {

using namespace std::chrono_literals;
using Zorbel::Device;
using Zorbel::Service::ErrorBody;
using Zorbel::Service::Fault;

class Brushings : public Zorbel::DeviceTest {
protected:
    static IBrushingFacade& On(Device& where) { return *where.Connection().Brushings().Value(); }
    static const std::vector<ProfilePtr>& Children(Device& where) {
        return where.Connection().Profiles().Value()->Profiles().Items();
    }
    IProfile& Mia() { return *Children(device).front(); }

    /// A brushing that ends a minute from now, or that many days before.
    ProcessedBrushing Brush(int daysAgo = 0) {
        // The id is the second in which the brushing ends. Without this step two brushings made in
        // a row would share an id, and the second would replace the first in the store.
        clock.Advance(1min);
        // Going through whole seconds drops the milliseconds, so that id and timestamp name
        // exactly the same moment.
        const QDateTime end = QDateTime::fromSecsSinceEpoch(clock.Now().addDays(-daysAgo).toSecsSinceEpoch());
        return ProcessedBrushingBuilder()
            .WithID(end.toSecsSinceEpoch())
            .WithTimestamp(end)
            .WithDuration(60)
            .WithPass(DetectionMouthZone16::UpIncExt, 5s);
    }
    rx::Observable<> Send(const ProcessedBrushing& brushing, VantrelGames game = VantrelGames::Zorbel) {
        return On(device).SendBrushing(brushing, Mia(), AsFlag(game));
    }
    void UploadUnsent() { Await(On(device).UploadUnsynchronizedBrushings(Children(device), QString("zb"))); }
    // Returns how many values the stream emitted, not how many brushings came: 0 means there was
    // nothing new. Brushings from more than 30 days ago are not asked for.
    std::size_t Download(Device& where) {
        return AwaitAll(On(where).SynchronizeRemoteBrushings(Children(where), clock.Now().date().addDays(-30))).size();
    }
    std::vector<data::Json> Uploads() const {
        std::vector<data::Json> bodies;
        for (const auto& request : service.Requests("POST", "/brushings/"))
            bodies.push_back(data::Json::parse(request.body));
        return bodies;
    }

    // Initialised before each test body runs, so every test starts with the device logged in.
    const Zorbel::Service::SeededAccount account = device.SeedAndLogIn();
};

TEST_F(Brushings, OfflineAndInterruptedOnesArriveOnceUnderTheirOwnCodes) {
    device.SetOnline(false);
    EXPECT_TRUE(AwaitAll(Send(Brush(), VantrelGames::ZorbelTimed)).empty());
    // The second call replaces the first, as a profile has one pending brushing. With the one sent
    // offline that leaves two to upload, not three.
    On(device).SavePendingBrushing(Brush(), Mia());
    On(device).SavePendingBrushing(Brush(), Mia());
    device.Restart();
    device.SetOnline(true);
    UploadUnsent();
    // Finds nothing left to send; a repeated upload would raise the count below.
    UploadUnsent();

    auto uploads = Uploads();
    ASSERT_EQ(uploads.size(), 2u);
    // Sorted by time so that the order of the requests does not matter. The brushing sent offline
    // was made first and so comes first.
    std::ranges::sort(uploads, {}, [](const data::Json& body) { return body["datetime"].get<std::string>(); });
    EXPECT_EQ(uploads[0]["game"], "zbt");
    // Brush sets no game, so the pending brushing goes up under the code that UploadUnsent passes.
    EXPECT_EQ(uploads[1]["game"], "zb");
    EXPECT_EQ(uploads[1]["coverage"], 6);
    EXPECT_EQ(uploads[1]["serial"], "zorbel_mtb_yellow");
    EXPECT_TRUE(std::ranges::all_of(On(device).BrushingsForProfile(Mia()), &ProcessedBrushing::IsSynchronized));
}

TEST_F(Brushings, AnUploadOutlivesItsScreenAndIsNotRepeatedMeanwhile) {
    // Leaving at once must not stop the upload, which is still under way when UploadUnsent looks
    // for unsent brushings below.
    Send(Brush()).Subscribe().Dispose();
    // Saved and deleted again before the upload, so it must not add a request.
    On(device).SavePendingBrushing(Brush(), Mia());
    On(device).DeletePendingBrushing(Mia());
    UploadUnsent();
    frames.Step(1s);
    EXPECT_EQ(Uploads().size(), 1u);
    EXPECT_TRUE(On(device).BrushingsForProfile(Mia()).at(0).IsSynchronized());
}

TEST_F(Brushings, AFailedUploadIsAnErrorAndIsTriedAgain) {
    // The first three have a success status but do not confirm the brushing. The last two are
    // given twice, so that the repeated request fails as well.
    const std::vector<Fault> faults = {{.status = 200, .body = R"({"brushings":[]})"},
                                       {.status = 200},
                                       {.status = 204},
                                       {.status = 500, .times = 2},
                                       {.kind = Fault::Kind::CutBeforeStoring, .times = 2}};
    for (const Fault& fault : faults) {
        // A reply that is not the backend's is asked for again, once, at once.
        service.FailNext(fault);
        EXPECT_THROW(AwaitAll(Send(Brush())), std::runtime_error) << fault.status;
    }
    // Forgets the failed attempts, so that the count below covers only the new ones: one for each
    // of the five brushings, which stayed stored although sending them failed.
    service.ClearRequests();
    UploadUnsent();
    EXPECT_EQ(Uploads().size(), faults.size());
}

TEST_F(Brushings, ALogoutCancelsTheUploadAndLeavesNothingBehind) {
    const rx::Subscription upload = Send(Brush()).CatchIgnore<AccountDisconnectedException>().Subscribe();
    // The upload has been subscribed to but not awaited, so the logout comes while it is still
    // running.
    device.Connection().CurrentAccount().Value()->Logout();
    frames.Step(1s);
    EXPECT_FALSE(upload.IsActive());
    EXPECT_TRUE(device.Database()->IsEmpty());
}

TEST_F(Brushings, TwoDevicesEndWithTheSameRecentHistory) {
    Device tablet(*this);
    tablet.LogIn(account.id);
    // Outside the 30 days that Download asks for, so the tablet never gets this one.
    Await(Send(Brush(40)));
    Await(Send(Brush(2)));
    // A failed download must not count as done: the next one still has to bring the changes.
    service.FailNext({.method = "GET", .target = "/brushings/"});
    EXPECT_THROW(Download(tablet), HttpException);
    EXPECT_EQ(Download(tablet), 1u);
    EXPECT_EQ(Download(tablet), 0u) << "nothing has changed";
    Await(On(tablet).SendBrushing(Brush(), *Children(tablet)[0], QString("zb")));
    Download(tablet);
    Download(device);

    // The device holds its own brushings from 40 and 2 days ago and the tablet's from today. The
    // last 3 days leave two of them, which are all that the tablet has.
    EXPECT_EQ(On(device).BrushingsForProfile(Mia()).size(), 3u);
    const auto recent = On(device).BrushingsForProfile(Mia(), clock.Now().addDays(-3));
    EXPECT_EQ(recent.size(), 2u);
    EXPECT_EQ(On(tablet).BrushingsForProfile(*Children(tablet)[0]), recent);
}

TEST_F(Brushings, AHistoryLongerThanAReplyComesWholeInPages) {
    const auto many = service.Seed({.email = "many@example.org", .profiles = {{.brushings = 501}}});
    Device tablet(*this);
    tablet.LogIn(many.id);
    // The login makes requests too; only those of the download are to be counted.
    service.ClearRequests();
    Download(tablet);
    EXPECT_EQ(On(tablet).BrushingsForProfile(*Children(tablet)[0]).size(), 501u);
    EXPECT_EQ(service.Requests("GET", "after_id").size(), 2u);
}

TEST_F(Brushings, OneDatedFarAheadIsNotTakenFromTheBackend) {
    Device tablet(*this);
    tablet.LogIn(account.id);
    // Our service refuses a brushing from the future; a backend whose clock is far ahead takes it.
    serviceAhead = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::days(201));
    // A negative number of days lies ahead, so this one ends 200 days from now. With its clock 201
    // days ahead, the service sees it as a day old and accepts it.
    Await(Send(Brush(-200)));
    serviceAhead = std::chrono::seconds(0);
    Await(Send(Brush()));
    Download(tablet);
    const auto taken = On(tablet).BrushingsForProfile(*Children(tablet)[0]);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_LE(taken[0].timestamp, clock.Now());
}

TEST_F(Brushings, AProfileThatJoinsAfterTheSyncCatchesUp) {
    Device tablet(*this);
    tablet.LogIn(account.id);
    const ProfilePtr leo = Await(tablet.Connection().Profiles().Value()->CreateProfileForChild(ProfileName("Leo"), {}));
    Await(On(tablet).SendBrushing(Brush(), *leo, QString("zb")));

    // This sync takes place while the device does not know Leo yet. The last download must fetch
    // his brushing all the same, although nothing has changed on the backend since.
    Download(device);
    Await(device.Connection().Profiles().Value()->Synchronize());
    Download(device);
    EXPECT_EQ(On(device).BrushingsForProfile(*leo).size(), 1u);
}

TEST_F(Brushings, DownloadsFromTheOldestLivingChangeAndKeepsUndatedOnesApart) {
    // The text also closes the JSON object that is opened in the reply below. Both brushings get
    // the same unreadable time, and must still be stored as two.
    const std::string undated = R"("datetime":"?","idempotency_key":"00000000-0000-0000-0000-000000000000"})";
    // Of the updated ids 12, 9 and 15, number 9 is also deleted. The oldest one left is 12, so the
    // download has to start after 11.
    service.FailNext({.target = "synchronize",
                      .status = 200,
                      .body = R"({"brushings":{"version":7,"updated_ids":[12,9,15],"deleted_ids":[9]}})"});
    // Meant for a request with exactly this query, so the two brushings arrive only if the
    // starting id and the first date were worked out as expected.
    service.FailNext({.target = "?pd=true&after_id=11&begin_date=2026-01-31",
                      .status = 200,
                      .body = R"({"brushings":[{"id":12,)" + undated + R"(,{"id":15,)" + undated + "]}"});
    Download(device);
    EXPECT_EQ(On(device).BrushingsForProfile(Mia()).size(), 2u);
}

TEST_F(Brushings, SendingAndSyncingNeverReadTheOldHistory) {
    // A reading of it would set it aside.
    const QString history = "BrushingRecord" + QString::number(Mia().ID());
    // Key 1 is far below the key of any brushing made here, as those are seconds since 1970. A
    // read that starts at a recent date passes it by.
    device.Database()->Put(history, 1, "unreadable");
    device.Restart();
    Await(Send(Brush()));
    UploadUnsent();
    Download(device);
    EXPECT_EQ(On(device).BrushingsForProfile(Mia(), clock.Now().addDays(-1)).size(), 1u);
    // Still in its place, so none of the calls above has read that far back. The full read that
    // follows sets it aside.
    EXPECT_TRUE(device.Database()->Find(history, 1));
    EXPECT_EQ(On(device).BrushingsForProfile(Mia()).size(), 1u);
    EXPECT_FALSE(device.Database()->Find(history, 1));
}

TEST_F(Brushings, AStreakLastsUntilAWholeDayIsMissed) {
    const auto current = [&] { return Await(On(device).CurrentStreakForProfile(Mia())); };
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(Await(On(device).LongestStreakForProfile(Mia())), 0);
    // Two runs: days 6, 5 and 4 make the longest streak of 3, days 2 and 1 the current one of 2.
    // Nothing today does not break it yet, because yesterday still counts.
    for (const int daysAgo : {6, 5, 4, 2, 1})
        Await(Send(Brush(daysAgo)));
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(Await(On(device).LongestStreakForProfile(Mia())), 3);
    // Now the latest brushing is two days old, so a whole day has been missed.
    clock.Advance(24h);
    EXPECT_EQ(current(), 0);

    // A refusal and being offline both give the unknown value, while a server failure reaches the
    // caller as an error.
    service.FailNext({.target = "streaks", .status = 403, .body = ErrorBody(403, 1)});
    EXPECT_EQ(current(), IBrushingFacade::kUnknownStreak);
    service.FailNext({.target = "streaks", .status = 502});
    EXPECT_THROW(current(), HttpException);
    device.SetOnline(false);
    EXPECT_EQ(current(), IBrushingFacade::kUnknownStreak);
}

} // namespace
} // namespace Vantrel
