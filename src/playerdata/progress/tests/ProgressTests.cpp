/*
 * Checks the merge rules directly, and then the whole synchronization with two simulated devices
 * on one simulated backend. The solver bound for it adds both sides' gains to the ancestor, so an
 * expected total is a sum in which a lost or doubled gain shows. Many tests earn diamonds, disturb
 * the exchange by a fault, a restart or a lost connection, and end in ExpectBothToReach. Time is
 * moved by hand: frames.Step lets the delayed uploads fall due.
 */
#include "backend/session/IAccountFacade.h"
#include "backend/transport/database/IBackendDB.h"
#include "backend/transport/http/BackendExceptions.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "playerdata/progress/ExternalAppDataMerger.h"
#include "playerdata/progress/IExternalAppDataFacade.h"
#include "support/Device.h"

namespace Vantrel {
namespace {

using namespace std::chrono_literals;
using Zorbel::Device;
using Zorbel::Service::Fault;

TEST(ExternalAppDataMerger, LeavesOnlyRealConflictsToTheSolver) {
    const auto at = [](int second, const QString& content) {
        return AppData{content, 0, QDateTime::fromSecsSinceEpoch(second, Qt::UTC)};
    };
    const AppData old = at(1, R"({"a":1})"), ours = at(2, R"({"a":2})"), theirs = at(3, R"({"a":3})");
    const AppData solved = at(4, "{}");
    // The solver's answer equals none of the other copies, so a result shows whether it was
    // called.
    const ExternalAppDataMerger merger([&](auto&&...) { return solved; }, &IsJsonObject, &CoversAnything);

    EXPECT_EQ(merger.Merge(theirs, AppData::Empty(), old), theirs);
    EXPECT_EQ(merger.Merge(theirs, ours, AppData::Empty()), ours);
    EXPECT_EQ(merger.Merge(at(2, "{ \"a\":\n2 }"), ours, old), ours);
    EXPECT_EQ(merger.Merge(theirs, old, old), theirs);
    EXPECT_EQ(merger.Merge(old, ours, old), ours);
    EXPECT_EQ(merger.Merge(theirs, ours, old), solved);
    EXPECT_EQ(LatestCopyWins(theirs, ours, old), theirs);
    EXPECT_EQ(LatestCopyWins(at(2, "{}"), ours, old), ours);
    EXPECT_TRUE(IsSameSave(at(1, R"({"a":1,"b":2})"), at(1, R"({"b":2,"a":1})")));
}

TEST(ExternalAppDataMerger, ACopyHasTheDigestOfEverySameSave) {
    const auto at = [](int second, const QString& content, qint64 version = 0) {
        return AppData{content, version, QDateTime::fromSecsSinceEpoch(second, Qt::UTC)};
    };
    const AppData sent = at(1, R"({"a":1,"b":[2,{"c":3}]})");
    // As a backend may send it back: another version, members in another order, other spaces.
    for (const AppData& same : {at(1, "{ \"b\": [2, {\"c\": 3}],\n \"a\": 1 }", 7),
                                AppData{sent.content, 0, sent.timestamp.toOffsetFromUtc(3600)}}) {
        EXPECT_TRUE(IsSameSave(same, sent));
        EXPECT_EQ(SaveDigest(same), SaveDigest(sent));
    }
    // A later second, another order within an array and a missing member each make a different
    // save. Unlike the members of an object, the elements of an array have an order that counts.
    for (const AppData& other : {at(2, sent.content), at(1, R"({"a":1,"b":[{"c":3},2]})"), at(1, R"({"a":1})")}) {
        EXPECT_FALSE(IsSameSave(other, sent));
        EXPECT_NE(SaveDigest(other), SaveDigest(sent));
    }
}

struct Wallet {
    int diamonds = 0;
    DATA_FIELDS(diamonds)
};

/// Adds up what both sides have earned, as the game does, so that anything lost or counted twice shows.
void BindAddingSolver(di::Container& container) {
    container.BindValue<ExternalAppDataConflictSolver>(
        [&container](const AppData& server, const AppData& lastSaved, const AppData& lastSynced) {
            const auto in = [](const AppData& copy) { return data::Deserialize<Wallet>(copy.content.toUtf8()); };
            // From an ancestor of 100, a server at 130 and a device at 105 give 130 + 105 - 100 =
            // 135. Where one side has not moved, the result is the other side's count.
            const Wallet merged{in(server).diamonds + in(lastSaved).diamonds - in(lastSynced).diamonds};
            return AppData{data::Serialize(merged), 0, container.Resolve<engine::Clock>().UtcNow()};
        });
}

/// A phone and a tablet, both in step with a backend on which Mia has 100 diamonds.
class Progress : public Zorbel::DeviceTest {
protected:
    Progress() : DeviceTest(BindAddingSolver) {
        tablet.LogIn(account.id);
        Sync(device);
        Sync(tablet);
        clock.Advance(1min);
        service.ClearRequests();
    }

    static IExternalAppDataFacade& On(Device& where) { return *where.Connection().ExternalAppData().Value(); }
    static IProfileFacade& ProfilesOn(Device& where) { return *where.Connection().Profiles().Value(); }
    static int Diamonds(Device& where, int child = 0) {
        int diamonds = -1;
        // Every document there is arrives during the subscription itself, so the count is known at
        // return; -1 means that the child has no document.
        const auto reading = On(where).ObserveAdd<Wallet>().Subscribe([&](const DocumentEvent<Wallet>& event) {
            if (event.key == ProfilesOn(where).Profiles()[child])
                diamonds = event.value.diamonds;
        });
        return diamonds;
    }
    static void Earn(Device& where, int diamonds, int child = 0) {
        On(where).Save(Wallet{Diamonds(where, child) + diamonds}, *ProfilesOn(where).Profiles()[child]);
    }
    void Sync(Device& where) { AwaitAll(On(where).Synchronize()); }
    std::size_t Uploads() const { return service.Requests("POST", "client_game_progress").size(); }

    /// Also expects that they then have nothing more to send.
    void ExpectBothToReach(int diamonds, int child = 0) {
        // The phone goes twice: its first round may come before the tablet's upload, which it then
        // takes only in the third.
        for (Device* where : {&device, &tablet, &device})
            Sync(*where);
        const auto uploads = Uploads();
        for (Device* where : {&device, &tablet}) {
            Sync(*where);
            EXPECT_EQ(Diamonds(*where, child), diamonds);
        }
        // Six seconds outlast the five that a save waits, so an upload still pending would show.
        frames.Step(6s);
        EXPECT_EQ(Uploads(), uploads);
    }

    const Zorbel::Service::SeededAccount account =
        device.SeedAndLogIn({.profiles = {{.progress = R"({"diamonds":100})"}}});
    Device tablet{*this, BindAddingSolver};
};

TEST_F(Progress, ABurstOfSavesIsUploadedOnceAfterFiveQuietSeconds) {
    for (int save = 0; save < 3; ++save) {
        Earn(device, 1);
        // Four seconds are less than the five that must stay quiet, and each save starts the wait
        // anew. After the loop the last one has waited 4 s, and the 1.2 s below bring it to 5.2.
        frames.Step(4s);
    }
    EXPECT_EQ(Uploads(), 0u);
    frames.Step(1200ms);
    EXPECT_EQ(Uploads(), 1u);
    ExpectBothToReach(103);
    EXPECT_EQ(Uploads(), 1u);
}

TEST_F(Progress, OfflineEarningsOfTwoDevicesAddUpAfterARestart) {
    for (Device* where : {&device, &tablet}) {
        where->SetOnline(false);
        // The total is 100 + 5 + 30 = 135, which both reach only if each device still finds its
        // own gain after the restart.
        Earn(*where, where == &device ? 5 : 30);
        EXPECT_TRUE(AwaitAll(On(*where).Synchronize()).empty());
        where->Restart();
        where->SetOnline(true);
    }
    ExpectBothToReach(135);
}

TEST_F(Progress, SavesWithinTheSameSecondAreToldApart) {
    // No time is let pass between the saves, so the copies must be told apart by their content:
    // 100 + 1 + 30 + 1 = 132.
    for (Device* where : {&device, &tablet, &device}) {
        Earn(*where, where == &device ? 1 : 30);
        Sync(*where);
    }
    ExpectBothToReach(132);
}

TEST_F(Progress, AMergeWhoseUploadOrReplyIsLostCountsOnce) {
    int expected = 100;
    for (const auto kind : {Fault::Kind::Reply, Fault::Kind::CutAfterStoring}) {
        Earn(tablet, 30);
        Sync(tablet);
        Earn(device, 5);
        // Its copy too, which the sender sends at once.
        service.FailNext({.method = "POST", .target = "client_game_progress", .kind = kind, .times = 2});
        EXPECT_THROW(Sync(device), std::runtime_error);
        device.Restart();
        Earn(device, 1);
        // Each round adds 30 + 5 + 1 = 36, so the totals are 136 and 172. After the restart the
        // device has only what it stored to tell what became of the failed upload; a gain merged
        // twice would give more.
        ExpectBothToReach(expected += 36);
    }
}

/// How an earlier version kept a copy, and the uploads that had no reply.
struct StoredCopy {
    static constexpr char kCollection[] = "ExternalAppDataRecord";
    QString Content;
    qint64 Version = 0;
    QDateTime LastModified;
    DATA_FIELDS(Content, Version, LastModified)
};
struct StoredUnanswered {
    static constexpr char kCollection[] = "ExternalAppDataUnanswered";
    std::vector<StoredCopy> sent;
    DATA_FIELDS(sent)
};
struct StoredSent {
    static constexpr char kCollection[] = "ExternalAppDataSent";
    std::vector<QString> digests;
    DATA_FIELDS(digests)
};

TEST_F(Progress, AnUploadThatAnEarlierVersionLeftUnansweredIsStillKnownAsOurs) {
    const qint64 mia = ProfilesOn(device).Profiles()[0]->ID();
    service.FailNext({.method = "POST", .target = "client_game_progress", .kind = Fault::Kind::Hold});
    Earn(device, 5);
    // Six seconds start the delayed upload, which is then held without a reply through the next
    // step.
    frames.Step(6s);
    frames.Step(11s);
    {
        const auto database = device.Database();
        const StoredCopy held = database->GetForProfile<StoredCopy>(mia).value();
        // While there are digests, the repository does not read the older record, so they are
        // removed to make it do so.
        database->RemoveForProfile<StoredSent>(mia);
        database->SaveForProfile(StoredUnanswered{{held}}, mia);
    }
    device.Restart();
    Earn(device, 20);
    Sync(device);
    // The held upload of 105 is let go only now, after the device has synced its 125. It must be
    // known as the device's own and not as another's progress: 100 + 5 + 20 = 125.
    service.ReleaseHeld();
    ExpectBothToReach(125);
}

TEST_F(Progress, ASaveMadeDuringADownloadIsKeptAndOverlappingSyncsTakeTurns) {
    Earn(tablet, 30);
    Sync(tablet);
    Earn(device, 1);
    const rx::Subscription downloading = On(device).Synchronize().Subscribe();
    // The first sync has begun and is not awaited, so this save falls in the middle of it.
    Earn(device, 5);
    Sync(device);
    // The second sync ends only after the first, whose turn came before. The total is 100 + 30 + 1
    // + 5 = 136.
    EXPECT_FALSE(downloading.IsActive());
    ExpectBothToReach(136);
}

TEST_F(Progress, AMissingOrBlankDocumentOnTheBackendIsReplacedByOurs) {
    const std::string changes = R"({"games":{"updated_profile_ids":[)" + std::to_string(account.profileIds[0]) + "]}}";
    for (const Fault& reply : {Fault{.status = 404, .body = Zorbel::Service::ErrorBody(404, 404)},
                               Fault{.status = 200, .body = R"({"data":{},"last_modified":2000000000})"}}) {
        service.ClearRequests();
        // The two faults are used in turn: this one answers the question for changes and names
        // Mia's profile, the next answers the request for her document.
        service.FailNext({.status = 200, .body = changes});
        service.FailNext(reply);
        Sync(device);
        EXPECT_EQ(Diamonds(device), 100);
        EXPECT_EQ(Uploads(), 1u);
    }
}

TEST_F(Progress, AnUnreadableCopyFromTheBackendIsLeftAloneAndAskedForAgainAndStopsNoOtherProfile) {
    const ProfilePtr leo = Await(ProfilesOn(tablet).CreateProfileForChild(ProfileName("Leo"), {}));
    Await(ProfilesOn(device).Synchronize());
    const std::string mia = "/profiles/" + std::to_string(account.profileIds[0]) + "/";
    for (const char* reply : {R"({"data":null,"data_version":2,"last_modified":2000000000})",
                              R"({"data":{"diamonds":100},"data_version":null,"last_modified":2000000000})",
                              R"({"data":{"diamonds":100},"data_version":2,"last_modified":null})",
                              R"({"data":{"diamonds":100},"data_vers)", "[]"}) {
        // Leo gets new progress in each round, so that his download can be seen to succeed beside
        // Mia's failure.
        Earn(tablet, 10, 1);
        Sync(tablet);
        service.ClearRequests();
        const std::string changes = R"({"games":{"version":99,"updated_profile_ids":[)" +
                                    std::to_string(account.profileIds[0]) + "," + std::to_string(leo->ID()) + "]}}";
        service.FailNext({.target = "?games=", .status = 200, .body = changes});
        service.FailNext({.method = "GET", .target = mia + "client_game_progress", .status = 200, .body = reply});
        Sync(device);
        EXPECT_EQ(Diamonds(device), 100) << reply;
        EXPECT_EQ(Diamonds(device, 1), Diamonds(tablet, 1)) << reply;
        // Unlike a missing document, one that cannot be read is not overwritten.
        EXPECT_EQ(Uploads(), 0u) << reply;
        EXPECT_TRUE(device.LogText().contains("left alone")) << reply;

        Sync(device);
        // There is one request for each of the two syncs. Had the first kept version 99, the
        // second would ask for other changes.
        const auto asked = service.Requests("GET", "?games=");
        ASSERT_EQ(asked.size(), 2u);
        EXPECT_EQ(asked[0].target, asked[1].target) << "the same changes, once more";
    }
}

TEST_F(Progress, AFailedSaveLeavesTheChannelWorking) {
    service.FailNext({.target = "client_game_progress"});
    Earn(device, 1);
    frames.Step(6s);
    Earn(device, 1);
    frames.Step(6s);
    Sync(tablet);
    // The second document holds both gains, so it makes good the save that failed: 100 + 1 + 1 =
    // 102.
    EXPECT_EQ(Diamonds(tablet), 102);
}

TEST_F(Progress, AJoiningProfileKeepsItsProgressWhicheverSyncComesFirst) {
    // The number is the new child's index, for Mia is 0 and each round adds a profile. In the
    // first round the device syncs progress before it knows the profile, in the second only after,
    // and in the third it also earns 7 before the download, for a total of 57.
    for (const int child : {1, 2, 3}) {
        Await(ProfilesOn(tablet).CreateProfileForChild(ProfileName("Leo"), {}));
        EXPECT_EQ(Diamonds(tablet, child), 0) << "a new profile has its document at once";
        Earn(tablet, 50, child);
        Sync(tablet);
        clock.Advance(1min);

        if (child == 1)
            Sync(device);
        Await(ProfilesOn(device).Synchronize());
        const int playedBeforeTheDownload = child == 3 ? 7 : 0;
        if (playedBeforeTheDownload)
            Earn(device, playedBeforeTheDownload, child);
        frames.Step(6s);
        ExpectBothToReach(50 + playedBeforeTheDownload, child);
    }
}

TEST_F(Progress, TheGameHearsOfDownloadsAndRemovals) {
    QStringList events;
    rx::Lifetime lifetime;
    On(device).ObserveReplace<Wallet>().Subscribe(lifetime, [&](const DocumentReplaceEvent<Wallet>& event) {
        events << QString("%1 %2>%3")
                      .arg(event.key->Name().Value())
                      .arg(event.oldValue.diamonds)
                      .arg(event.newValue.diamonds);
    });
    qint64 removed = 0;
    On(device).ObserveRemove<Wallet>().Subscribe(
        lifetime, [&](const DocumentEvent<Wallet>& event) { removed = event.key->ID(); });
    Earn(tablet, 1);
    Sync(tablet);
    Sync(device);
    EXPECT_EQ(events, QStringList{"Mia 100>101"});

    const ProfilePtr leo = Await(ProfilesOn(device).CreateProfileForChild(ProfileName("Leo"), {}));
    Await(ProfilesOn(device).DeleteProfile(*leo));
    EXPECT_EQ(removed, leo->ID());
    // This is long enough for a delayed save of Leo's document to fall due; the one upload counted
    // is the tablet's.
    frames.Step(6s);
    EXPECT_EQ(Uploads(), 1u) << "nothing is sent for a profile that has gone";
}

TEST_F(Progress, ALogoutCancelsTheDelayedSave) {
    // The facade is held beyond the logout, to show that neither the save waiting at that moment
    // nor a later one through it reaches the backend or leaves a record.
    const std::shared_ptr<IExternalAppDataFacade> kept = device.Connection().ExternalAppData().Value();
    const ProfilePtr mia = ProfilesOn(device).Profiles()[0];
    Earn(device, 1);
    device.Connection().CurrentAccount().Value()->Logout();
    kept->Save(Wallet{5}, *mia);
    frames.Step(6s);
    EXPECT_TRUE(service.Requests().empty());
    EXPECT_TRUE(device.Database()->IsEmpty());
}

} // namespace
} // namespace Vantrel
