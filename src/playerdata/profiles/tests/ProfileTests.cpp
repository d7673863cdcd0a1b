/*
 * Tests names, ages and brush wear directly, and the syncing of profiles through two simulated
 * devices that share one account. The fixture logs both in, and its helpers edit, choose and sync
 * while moving a common clock, so the order of the steps decides which change is the later one.
 * Faults queued at the simulated service replace or delay its replies. Many tests end with a
 * restart or a second sync, to show that the outcome was stored and stays.
 */
#include "backend/session/IAccountFacade.h"
#include "backend/transport/database/IBackendDB.h"
#include "backend/transport/http/BackendExceptions.h"
#include "playerdata/profiles/BrushState.h"
#include "playerdata/profiles/ProfileListObserver.h"
#include "playerdata/profiles/ReactiveProfile.h"
#include "support/Device.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

using namespace std::chrono_literals;
using enum ToothbrushModel;
using testing::ElementsAre;
using Zorbel::Device;

TEST(ProfileName, TakesTwoToTwentyLettersOfAnyScript) {
    // A unit is one word character with an optional hyphen and space, and 2 to 20 units make a
    // name. "Jean-Luc" has seven, as its hyphen belongs to the n; in "सीता" the vowel signs count
    // as units of their own, which makes four.
    for (const char* name : {"Al", "Jean-Luc", "Ana Lu", "Zoé", "小明", "सीता", "A1", "Al-", "abcdefghijklmnopqrst"})
        EXPECT_TRUE(ProfileName::IsValid(name)) << name;
    // A hyphen or space cannot start a unit, which rules out "-Al" and " Al", and the second one
    // in "Jo--Jo" and "Jo  Jo" has no character to follow. The last name has 21 letters, one too
    // many.
    for (const char* name : {"", "A", "-Al", " Al", "Jo--Jo", "Jo  Jo", "Jo!", "abcdefghijklmnopqrstu"})
        EXPECT_THROW(ProfileName{name}, std::invalid_argument) << name;
}

TEST(Age, CountsTheBirthdaysPassed) {
    struct Case {
        QDate birthday, day;
        int age;
    };
    // A child born on 29 February turns a year older on 1 March in a common year: still 14 on 28
    // February 2027, 15 the day after. A birthday in the future gives 0, not a negative age.
    for (const auto& [birthday, day, age] : std::vector<Case>{
             {{2011, 1, 2}, {2026, 1, 1}, 14}, // the day before the fifteenth birthday, after four leap days
             {{2011, 1, 1}, {2026, 1, 1}, 15},
             {{2011, 12, 31}, {2026, 12, 30}, 14},
             {{2012, 2, 29}, {2027, 2, 28}, 14},
             {{2012, 2, 29}, {2027, 3, 1}, 15},
             {{2012, 2, 29}, {2028, 2, 29}, 16},
             {{2026, 1, 1}, {2026, 1, 1}, 0},
             {{2027, 1, 1}, {2026, 1, 1}, 0}, // not yet born
         })
        EXPECT_EQ(AgeOn(birthday, day), age)
            << birthday.toString(Qt::ISODate).toStdString() << " on " << day.toString(Qt::ISODate).toStdString();
}

TEST(BrushState, WearsByCalendarMonthsAndIsOldNewsOnce) {
    const QDateTime now({2026, 5, 31}, {12, 0}, Qt::UTC);
    ReactiveProfile profile({}, now);
    // All calls share one profile, so a seen mark that one call sets is met by the next.
    const auto stateSince = [&](QDate firstUse, bool updateSeenStatus) {
        profile.LastBrushReplacement().Set(QDateTime(firstUse, now.time(), Qt::UTC));
        return CheckProfileBrushSate(profile, updateSeenStatus, now);
    };
    // Whole calendar months up to 31 May decide. From 30 April one has passed, from 1 March two,
    // as the third ends on 1 June, and from 28 February three. The mark is asked for here too, but
    // a brush that is not yet old must not take it.
    EXPECT_EQ(stateSince({2026, 4, 30}, true), BrushState::Good);
    EXPECT_EQ(stateSince({2026, 3, 1}, true), BrushState::Worn);
    // The order matters: the first call reports the old brush without marking it, the second
    // reports it once more and marks it, and only the third finds it seen.
    EXPECT_EQ(stateSince({2026, 2, 28}, false), BrushState::Old);
    EXPECT_EQ(stateSince({2026, 2, 28}, true), BrushState::Old);
    EXPECT_EQ(stateSince({2026, 2, 28}, false), BrushState::SeenOld);
    // A new brush clears the mark even when the call does not ask for an update, so its own ageing
    // will be news again.
    EXPECT_EQ(stateSince({2026, 5, 1}, false), BrushState::Great);
    EXPECT_FALSE(profile.SeenOldToothbrush().Value());
}

/// A phone and a tablet on an account with two children.
class Profiles : public Zorbel::DeviceTest {
protected:
    // Members are initialised before this body runs, so the account is already seeded when the
    // tablet logs in. The minute afterwards dates the tests' edits later than both logins.
    Profiles() {
        tablet.LogIn(account.id);
        clock.Advance(1min);
    }

    // Needs a device that is logged in, as it dereferences the current facade.
    static IProfileFacade& On(Device& where) { return *where.Connection().Profiles().Value(); }
    static IProfile& Child(Device& where, int index) { return *On(where).Profiles()[index]; }
    static QStringList Names(Device& where) {
        QStringList names;
        for (const ProfilePtr& profile : On(where).Profiles())
            names << profile->Name().Value();
        return names;
    }

    /// Also waits for the toothbrushes, which are done in the background.
    void Sync(Device& where) {
        AwaitAll(On(where).Synchronize());
        frames.Step(1s);
    }
    // Edits the first child, without a birthday and with the pause switched on. The minute that
    // follows gives successive edits distinct times.
    void Edit(Device& where, const QString& name, int goal) {
        Await(On(where).EditProfile(Child(where, 0), ProfileName(name), {}, goal, true));
        clock.Advance(1min);
    }
    // Moves the clock on by a day, so a test that needs the time of the choice must read the clock
    // before calling this.
    void Choose(Device& where, int child, ToothbrushModel model) {
        Await(On(where).SetToothbrushModel(Child(where, child), model));
        clock.Advance(24h);
    }

    // Mia's goal differs from the default of 120, so a goal that gets lost on the way shows.
    // Declared before the tablet, but needing only the inherited device.
    const Zorbel::Service::SeededAccount account =
        device.SeedAndLogIn({.profiles = {{.name = "Mia", .goalSeconds = 180}, {.name = "Leo"}}});
    Device tablet{*this};
};

TEST_F(Profiles, ALoginKeepsTheBackendsBrushingGoalAndEditTime) {
    Device third(*this);
    third.LogIn(account.id);
    EXPECT_EQ(Child(third, 0).BrushingDuration().Value(), 180);
    // Dated by the backend, not by the login: a later edit elsewhere must still look later.
    EXPECT_EQ(Child(third, 0).LastUpdate().Value(), Child(device, 0).LastUpdate().Value());
    EXPECT_EQ(AwaitAll(On(third).Synchronize()).size(), 2u);
    EXPECT_EQ(Child(third, 0).BrushingDuration().Value(), 180);
    // Logins and syncs without an edit must only read, so no device may have sent a profile.
    EXPECT_TRUE(service.Requests("PUT", "/v3/").empty());
}

TEST_F(Profiles, EverythingSurvivesARestart) {
    const ProfilePtr zoe = Await(On(device).CreateProfileForChild(ProfileName("Zoé"), QDate(2020, 2, 29)));
    Await(On(device).EditProfile(*zoe, ProfileName("Zoé"), QDate(2020, 2, 29), 150, true));
    // Zoé was created last and therefore stands at index 2.
    Choose(device, 2, Pipso_Kids_ETB_Red);
    // The last child is made current because the first one is what loading falls back to, which
    // would hide a lost choice.
    On(device).CurrentProfile().Set(zoe);
    const ProfileValues before = ProfileValues::FromProfile(*zoe);

    device.Restart();
    EXPECT_THAT(Names(device), ElementsAre("Mia", "Leo", "Zoé"));
    // Compares all the values at once, the id and both times included.
    EXPECT_EQ(ProfileValues::FromProfile(*On(device).CurrentProfile().Value()), before);
}

TEST_F(Profiles, CreationsAndDeletionsReachTheOtherDevice) {
    Await(On(device).CreateProfileForChild(ProfileName("Ada"), {}));
    // The unknown gender is sent as "U" and the unknown handedness as an empty text; a missing
    // birthday is left out of the body.
    EXPECT_EQ(service.Requests("POST", "/profiles/").back().body,
              R"({"first_name":"Ada","gender":"U","survey_handedness":""})");
    Await(On(device).DeleteProfile(Child(device, 1)));
    Sync(tablet);
    EXPECT_THAT(Names(tablet), ElementsAre("Mia", "Ada"));
}

TEST_F(Profiles, ChildrenStandInTheOrderInWhichTheyWereMadeWhicheverReplyComesFirst) {
    const ProfilePtr ada = Await(On(device).CreateProfileForChild(ProfileName("Ada"), {}));
    Await(On(device).CreateProfileForChild(ProfileName("Bo"), {}));
    const std::string adasPath = "/profiles/" + std::to_string(ada->ID()) + "/";
    // Only Ada's download fails, so Bo, who has the greater id, can reach the tablet before her.
    service.FailNext({.method = "GET", .target = adasPath});
    try {
        Sync(tablet); // Bo comes, and Ada with the next sync.
    } catch (const HttpException&) {
    }
    Sync(tablet);
    // Ada has to be inserted before Bo, not appended.
    EXPECT_THAT(Names(tablet), ElementsAre("Mia", "Leo", "Ada", "Bo"));
    // After a restart the order comes from the sorting in Load, which must agree with the place
    // found at insertion.
    tablet.Restart();
    EXPECT_THAT(Names(tablet), ElementsAre("Mia", "Leo", "Ada", "Bo"));
}

TEST_F(Profiles, TheLaterEditWinsEvenIfItWasMadeOffline) {
    clock.Advance(300ms);
    Edit(device, "Early", 130);
    // Edit moves the clock on by a minute, so the tablet's offline edit is dated after "Early",
    // which the backend already has.
    tablet.SetOnline(false);
    Edit(tablet, "Late", 140);
    EXPECT_EQ(Child(tablet, 0).Name().Value(), "Late");
    // The restart comes before the upload, so the edit and its unsent mark have to come from the
    // database.
    tablet.Restart();
    tablet.SetOnline(true);

    // The phone syncs twice: the first time the backend does not have the tablet's edit yet, the
    // second time it fetches it.
    for (Device* where : {&device, &tablet, &device})
        Sync(*where);
    for (Device* where : {&device, &tablet}) {
        EXPECT_EQ(Child(*where, 0).Name().Value(), "Late");
        EXPECT_EQ(Child(*where, 0).BrushingDuration().Value(), 140);
        EXPECT_TRUE(Child(*where, 0).PauseToSpit().Value());
    }
}

TEST_F(Profiles, AnEarlierUploadOfOursThatLandsLateGivesWayToTheCurrentEdit) {
    service.FailNext({.method = "PUT", .target = "/profiles/", .kind = Zorbel::Service::Fault::Kind::StoreLate});
    // Subscribed but not awaited, so that the upload of "Ana" is still under way when "Bea" is
    // sent.
    const auto late = On(device).EditProfile(Child(device, 0), ProfileName("Ana"), {}, 120, false).Subscribe();
    frames.Step(60s);
    Edit(device, "Bea", 130);
    ASSERT_EQ(Child(device, 0).Name().Value(), "Bea");
    // A sync may find "Ana" on the backend, dated after "Bea". It has to be known as this device's
    // own earlier upload, by the digest that the repository keeps, and not be taken for an edit
    // made elsewhere.
    for (Device* where : {&device, &device, &tablet}) {
        Sync(*where);
        EXPECT_EQ(Child(*where, 0).Name().Value(), "Bea");
        EXPECT_EQ(Child(*where, 0).BrushingDuration().Value(), 130);
    }
}

TEST_F(Profiles, AnOfflineEditOnAPhoneThatIsSlowWinsOverACopyThatDidNotChange) {
    // The backend's copies are dated three minutes ahead of the phone, whose edits follow only a
    // minute later. By time alone the edits would look older and be dropped; what counts is that
    // the copy has not changed since the phone last saw it.
    serviceAhead = 3min;
    Device phone(*this);
    const auto family = phone.SeedAndLogIn({.email = "slow@example.org", .profiles = {{.name = "Mia"}}});
    Await(On(phone).CreateProfileForChild(ProfileName("Ada"), {})); // As a sign-up makes the first child.
    clock.Advance(1min);
    phone.SetOnline(false);
    // Covers both origins of a version: Mia came with the login, Ada was created on this phone.
    for (int child : {0, 1})
        Await(On(phone).EditProfile(Child(phone, child), ProfileName(child ? "Adele" : "Mina"), {}, 150, true));
    ASSERT_TRUE(phone.Restart());
    phone.SetOnline(true);
    Sync(phone);
    Sync(phone);
    EXPECT_THAT(Names(phone), ElementsAre("Mina", "Adele"));

    // Sent, it dates the backend's copy anew; an edit that another device makes afterwards still wins.
    Device other(*this);
    other.LogIn(family.id);
    EXPECT_THAT(Names(other), ElementsAre("Mina", "Adele"));
    // The edit from the other device must win now, which needs the phone's unsent mark to have
    // been cleared by its upload.
    Edit(other, "Maya", 160);
    Sync(phone);
    EXPECT_EQ(Child(phone, 0).Name().Value(), "Maya");
    EXPECT_EQ(Child(phone, 0).BrushingDuration().Value(), 160);
}

TEST_F(Profiles, AFailedSyncAsksForTheSameChangesAgain) {
    Await(On(device).CreateProfileForChild(ProfileName("Ada"), {}));
    service.FailNext({.method = "GET", .target = "/v3/accounts/", .times = 3});
    EXPECT_THROW(Sync(tablet), HttpException);
    service.ClearFaults();
    // Ada appears only if the failed sync left the stored sync version alone; had it moved on,
    // this one would no longer ask for her.
    Sync(tablet);
    EXPECT_EQ(Names(tablet).size(), 3);
}

TEST_F(Profiles, AStrangePictureAddressMeansNoPicture) {
    const std::string id = std::to_string(account.profileIds[0]);
    // Only the picture address is unusable. The name and the goal beside it must still be taken,
    // and the date in 2030 makes the reply newer than the seeded copy.
    service.FailNext({.target = "/profiles/" + id + "/",
                      .status = 200,
                      .body = R"({"id":)" + id + R"(,"first_name":"Maya","picture":"https://example.org/cat.gif",)" +
                              R"("brushing_goal_time":150,"updated_at":"2030-01-01T00:00:00+0000"})"});
    Sync(device);
    EXPECT_EQ(Child(device, 0).Name().Value(), "Maya");
    EXPECT_FALSE(Child(device, 0).PictureURI().Value());
}

TEST_F(Profiles, AReplyAboutAnotherOrNoProfileAddsNoChild) {
    const std::string mia = std::to_string(account.profileIds[0]);
    const auto reply = [](const std::string& id) {
        return R"({"id":)" + id + R"(,"first_name":"Ghost","brushing_goal_time":150,)" +
               R"("updated_at":"2030-01-01T00:00:00+0000"})";
    };
    // The request is for Mia, but the replies carry her sibling's id, a negative one, zero and one
    // that the account does not have. Each must fail the sync and leave the list unchanged.
    for (const std::string& id : {std::to_string(account.profileIds[1]), std::string("-7"), std::string("0"),
                                  std::to_string(account.profileIds[1] + 100)}) {
        service.FailNext({.target = "/profiles/" + mia + "/", .status = 200, .body = reply(id)});
        EXPECT_THROW(Sync(device), data::JsonError) << id;
        EXPECT_THAT(Names(device), ElementsAre("Mia", "Leo")) << id;
    }
    // Creating a child is held to the same rule: a negative id is refused.
    service.FailNext({.method = "POST", .status = 201, .body = reply("-3")});
    EXPECT_THROW(Await(On(device).CreateProfileForChild(ProfileName("Ada"), {})), data::JsonError);

    // The restart shows that no refused reply left a record behind.
    ASSERT_TRUE(device.Restart());
    EXPECT_THAT(Names(device), ElementsAre("Mia", "Leo"));
    Sync(device);
    EXPECT_THAT(Names(device), ElementsAre("Mia", "Leo")) << "the same changes are asked for again";
}

TEST_F(Profiles, AnEmptyReplyDeletesDownToTheLastProfileButCreatesNothing) {
    // With an error reply the deletion fails and Mia stays, which is why the next deletion can
    // address index 0 again.
    service.FailNext({.method = "DELETE", .body = Zorbel::Service::ErrorBody(500, 3)});
    EXPECT_THROW(Await(On(device).DeleteProfile(Child(device, 0))), HttpException);
    // Two empty replies with status 204, one for each deletion below; an empty body counts as
    // success there.
    service.FailNext({.method = "DELETE", .status = 204, .times = 2});
    Await(On(device).DeleteProfile(Child(device, 0)));
    EXPECT_EQ(On(device).CurrentProfile().Value()->Name().Value(), "Leo");
    Await(On(device).DeleteProfile(Child(device, 0)));

    // A creation needs the id from the reply, so an empty body is an error even with status 200.
    service.FailNext({.method = "POST", .status = 200});
    EXPECT_THROW(Await(On(device).CreateProfileForChild(ProfileName("Ada"), {})), data::JsonError);
    ASSERT_TRUE(device.Restart());
    // With the last child deleted, an empty list and no current profile must also survive the
    // restart.
    EXPECT_TRUE(On(device).Profiles().IsEmpty());
    EXPECT_FALSE(On(device).CurrentProfile().Value());
}

TEST_F(Profiles, EachChildKeepsTheToothbrushLastChosenForThem) {
    Sync(device);
    // Read before Choose, which moves the clock on by a day; the brush head is to be dated by the
    // moment of the choice.
    const QDateTime leosChoice = clock.Now();
    Choose(tablet, 1, Pipso_Kids_MTB_Red);
    // Mia's choice is made a day after Leo's and while the device is offline, so the two devices
    // have to exchange choices in both directions.
    device.SetOnline(false);
    const QDateTime miasChoice = clock.Now();
    Choose(device, 0, Zorbel_Pro_ETB_Yellow);
    device.SetOnline(true);

    for (Device* where : {&device, &tablet}) {
        Sync(*where);
        EXPECT_EQ(Child(*where, 0).BrushModel().Value(), Zorbel_Pro_ETB_Yellow);
        EXPECT_EQ(Child(*where, 1).BrushModel().Value(), Pipso_Kids_MTB_Red);
        // secsTo counts whole seconds, so a difference of less than one does not matter.
        EXPECT_EQ(Child(*where, 0).LastBrushReplacement().Value().secsTo(miasChoice), 0);
        EXPECT_EQ(Child(*where, 1).LastBrushReplacement().Value().secsTo(leosChoice), 0);
    }
    Sync(tablet);
    // Each child's first toothbrush and the two choices; a model that a device adopts does not go back.
    EXPECT_EQ(service.Requests("PUT", "/toothbrushes/").size(), 4u);
}

TEST_F(Profiles, AToothbrushChoiceIsDecidedByWhatTheDeviceLastSawAndNotByItsClock) {
    // Makes one offline choice under a wrong clock, then sets the clock to a minute after the true
    // start, which also undoes the day that Choose adds.
    const auto offline = [&](int daysWrong, ToothbrushModel model) {
        const QDateTime now = clock.Now();
        clock.SetNow(now.addDays(daysWrong));
        device.SetOnline(false);
        Choose(device, 0, model);
        device.SetOnline(true);
        clock.SetNow(now.addSecs(60));
    };
    Sync(device);
    Choose(tablet, 0, Pipso_Kids_MTB_Red);
    Sync(device);
    // Slow: the choice is dated before the one that the device saw, yet made after it.
    offline(-3, Zorbel_Pro_ETB_Yellow);
    Sync(device);
    Sync(tablet);
    EXPECT_EQ(Child(tablet, 0).BrushModel().Value(), Zorbel_Pro_ETB_Yellow);
    EXPECT_EQ(Child(device, 0).BrushModel().Value(), Zorbel_Pro_ETB_Yellow);

    // Fast: the tablet's choice came after the device last looked, so the device's, dated ahead, does not undo it.
    offline(3, Pipso_Kids_MTB_Red);
    Choose(tablet, 0, None);
    Sync(device);
    Sync(tablet);
    EXPECT_EQ(Child(device, 0).BrushModel().Value(), None);
    EXPECT_EQ(Child(tablet, 0).BrushModel().Value(), None);
}

TEST_F(Profiles, APassingReadErrorResetsNeitherModelNorBrushHead) {
    const QDateTime chosen = clock.Now();
    Choose(device, 0, Pipso_Kids_MTB_Red);
    Sync(device);
    // Each target answers with a server error, with not found, and with a success that has no
    // body. None of these may be read as a child without a toothbrush.
    for (const int status : {500, 404, 200}) {
        for (const char* target : {"/toothbrushes/", "/brushhead/"}) {
            service.FailNext({.method = "GET", .target = target, .status = status, .times = 2});
            Sync(tablet);
        }
    }
    // With the faults used up, the tablet still has to find Mia's model and date on the backend,
    // so it cannot have overwritten them with its own in between.
    Sync(tablet);
    EXPECT_EQ(Child(tablet, 0).BrushModel().Value(), Pipso_Kids_MTB_Red);
    EXPECT_EQ(Child(tablet, 0).LastBrushReplacement().Value().secsTo(chosen), 0);
}

TEST_F(Profiles, AFacadeKeptPastTheLogoutStoresAndSendsNothing) {
    const std::shared_ptr<IProfileFacade> kept = device.Connection().Profiles().Value();
    const ProfilePtr leo = kept->Profiles()[1];
    // Obtained before the logout but awaited after it, to show that a sync asked for earlier ends
    // with the disconnection too.
    const auto sync = kept->Synchronize();
    device.Connection().CurrentAccount().Value()->Logout();
    // From here on the log holds only what is sent after the logout.
    service.ClearRequests();

    // A change of the current child is normally written to the database; here the database must
    // stay empty.
    kept->CurrentProfile().Set(leo);
    EXPECT_THROW(Await(kept->SetToothbrushModel(*leo, None)), AccountDisconnectedException);
    EXPECT_THROW(Await(sync), AccountDisconnectedException);
    EXPECT_TRUE(device.Database()->IsEmpty());
    EXPECT_TRUE(service.Requests().empty());
}

TEST_F(Profiles, TheListObserverFollowsProfilesAcrossLogins) {
    QStringList events;
    rx::Lifetime lifetime;
    // The observer is subscribed to once and must carry on over the logout and the new login.
    device.Get<IProfileListObserver>().ProfilesStream().Subscribe(lifetime, [&](const ProfileHolder& holder) {
        holder.Subscribe(
            lifetime, [&](const ProfilePtr& profile) { events << profile->Name().Value(); }, {},
            [&] { events << "gone"; });
    });
    Await(On(device).CreateProfileForChild(ProfileName("Ada"), {}));
    Await(On(device).DeleteProfile(Child(device, 1)));
    device.Connection().CurrentAccount().Value()->Logout();
    device.LogIn(account.id);
    // Leo's deletion gives the first "gone", the logout gives one each for Mia and Ada, and the
    // new login announces these two again.
    EXPECT_EQ(events.join(' ').toStdString(), "Mia Leo Ada gone gone gone Mia Ada");
}

} // namespace
} // namespace Vantrel
