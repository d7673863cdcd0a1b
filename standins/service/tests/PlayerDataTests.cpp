/*
 * Exercises the service through its HTTP replies, covering profiles, toothbrushes, brushings,
 * streaks, game progress and pictures. Two helpers sit on top of the inherited fixture: one reads
 * the change list for a kind of data, the other uploads a brushing and returns the stored copy.
 * Requests are built from the fixture's account, whose profileIds are addressed by index, so the
 * order of that vector matters. Several tests take a version or an id first, make changes, then
 * ask what came after it, so their steps can't be reordered.
 */
#include "service/tests/ServiceTest.h"

namespace Zorbel::Service {
namespace {

struct PlayerDataTest : ServiceTest {
    // The list name is both the query key and the key of the returned part of the reply. The
    // default version 0 asks for changes from the start.
    Json Changes(const std::string& list, const Json& version = 0) {
        return Get("/v1/account/" + std::to_string(account.id) + "/synchronize/?" + list + '=' + version.dump())
            .Parsed()[list];
    }
    // Sends to the account's first profile by default; at(0) throws if the reply holds no
    // brushing.
    Json Upload(const Json& brushing, std::size_t profile = 0) {
        return Post(ProfilePath("v1", profile) + "brushings/", brushing).Parsed()["brushings"].at(0);
    }
};

TEST_F(PlayerDataTest, ProfileChangesAreListedSinceAVersionAndTheLastProfileStays) {
    const Json version = Changes("profiles")["version"];
    // Asking again with the current version must return that same version, so reading alone
    // doesn't advance it.
    EXPECT_EQ(Changes("profiles", version)["version"], version);

    // The new id lands at index 2, behind two existing profiles, and the paths below rely on that.
    account.profileIds.push_back(
        Post(AccountPath("v4") + "profiles/", {{"first_name", "Ava"}, {"birthday", "2016-02-29"}}).Parsed()["id"]);
    Wait(std::chrono::seconds(5));
    // The null birthday leaves the stored one alone: 2016-02-29 is still expected below. The five
    // seconds waited show up as 00:00:05 in updated_at.
    Send("PUT", ProfilePath("v3", 2), R"({"first_name":"Eva","birthday":null,"brushing_goal_time":90})");
    EXPECT_EQ(Send("DELETE", ProfilePath("v3", 0)).status, 200);

    const Json changes = Changes("profiles", version);
    // Profile 2 was both added and edited since the version, yet is listed once.
    EXPECT_EQ(changes["updated_profile_ids"], Json::array({account.profileIds[2]}));
    EXPECT_EQ(changes["deleted_profile_ids"], Json::array({account.profileIds[0]}));
    EXPECT_EQ(Changes("games")["deleted_profile_ids"], changes["deleted_profile_ids"]);

    EXPECT_EQ(Send("DELETE", ProfilePath("v3", 1)).status, 200);
    // With 0 and 1 gone this is the last profile, so deletion is refused with 409 and the profile
    // must still be readable.
    EXPECT_EQ(Send("DELETE", ProfilePath("v3", 2)).status, 409);
    Json expected{{"id", account.profileIds[2]}};
    expected.update(Json::parse(R"({"is_owner_profile":true,"first_name":"Eva","picture":"","brushing_goal_time":90,
        "updated_at":"2021-03-04T00:00:05+0000","birthday":"2016-02-29","exact_birthday":true})"));
    EXPECT_EQ(Get(ProfilePath("v3", 2)).Parsed(), expected);
}

TEST_F(PlayerDataTest, ABrushHeadBelongsToItsToothbrush) {
    const std::string path = ProfilePath("v2/toothbrushes");
    EXPECT_EQ(Get(path).body, "[]");
    const auto choose = [&](const char* name) {
        return Send("PUT", path, Json{{"name", name}, {"sync", "0001-01-01T00:00:00"}}.dump()).Parsed();
    };
    const Json brush = choose("Zorbel_MTB_Yellow");
    const std::string head = ProfilePath("v4") + "brushhead/" + brush["serial"].get<std::string>() + '/' +
                             brush["mac_address"].get<std::string>() + '/';
    EXPECT_EQ(Get(head).Error(), 404);

    // The offset of -0430 must come back as sent, not converted to UTC.
    const Json firstUsed{{"first_used", "2021-03-04T04:35:00-0430"}};
    EXPECT_EQ(Post(head, firstUsed).Parsed(), firstUsed);
    EXPECT_EQ(Post(ProfilePath("v4") + "brushhead/x/y/", {{"first_used", "2020-01-01T00:00:00+0000"}}).Error(), 404);
    // Choosing another toothbrush changes the listed name, but the head stays stored under the
    // earlier serial and MAC address.
    choose("None");
    EXPECT_EQ(Get(path).Parsed()[0]["name"], "None");
    EXPECT_EQ(Get(head).Parsed(), firstUsed);
}

TEST_F(PlayerDataTest, ABrushingSentAgainIsStoredOnce) {
    Json brushing = Brushing("2021-03-04T10:05:00+0100");
    const Json stored = Upload(brushing);
    EXPECT_EQ(stored["processed_data"], brushing["processed_data"]);
    EXPECT_EQ(stored["idempotency_key"].get<std::string>().size(), 36U);
    // Taken after the first upload, so a resend that counted as a change would appear in the final
    // list.
    const Json version = Changes("brushings")["version"];

    // A different game doesn't make a new brushing: the first stored copy comes back. Another
    // profile or another duration does.
    brushing["game"] = "zb";
    EXPECT_EQ(Upload(brushing), stored);
    const Json siblings = Upload(brushing, 1);
    brushing["duration"] = 30;
    const Json shorter = Upload(brushing);
    EXPECT_EQ(Changes("brushings", version)["updated_ids"], Json::array({siblings["id"], shorter["id"]}));
}

TEST_F(PlayerDataTest, AReplyHoldsAPageOfBrushingsEachOfABoundedSize) {
    // 501 is one more than a page holds, giving replies of 500 and 1. Account and token are
    // replaced together so that later requests act for the new account.
    account = service->Seed({.email = "many@example.org", .profiles = {{.brushings = 501}}});
    token = account.accessToken;
    const auto after = [&](const Json& id) {
        return Get(ProfilePath("v2") + "brushings/?pd=true&after_id=" + id.dump()).Parsed()["brushings"];
    };
    const Json first = after(0);
    ASSERT_EQ(first.size(), 500U);
    EXPECT_LT(first.front()["id"], first.back()["id"]);
    const Json last = after(first.back()["id"]);
    ASSERT_EQ(last.size(), 1U);

    Json large = Brushing("2021-03-04T10:05:00+0100");
    large["processed_data"] = {{"passes", std::string(40'000, 'p')}};
    EXPECT_EQ(Post(ProfilePath("v1") + "brushings/", large).status, 413);
    // Empty because after_id excludes the given id and the brushing refused with 413 was not
    // stored.
    EXPECT_EQ(after(last[0]["id"]).size(), 0U);
}

TEST_F(PlayerDataTest, DownloadsAndStreaksGoByTheChildsOwnDay) {
    const std::string longest = ProfilePath("v1/stats") + "stats/streaks/longest/";
    EXPECT_EQ(Get(longest).Error(), 404);
    std::vector<std::int64_t> ids;
    // Days follow the written offset. The first time is 16:10 on 3 March in UTC but counts as 4
    // March; the last is 07:50 on 2 March in UTC but counts as 1 March. Two brushings share 28
    // February, so the days are 27, 28, 1 and 4, and the longest run is 3.
    for (const char* time : {"2021-03-04T00:10:00+0800", "2021-02-28T08:00:00+0800", "2021-02-27T08:00:00+0800",
                             "2021-02-28T20:00:00+0800", "2021-03-01T23:50:00-0800"})
        ids.push_back(Upload(Brushing(time))["id"]);
    // Were this sibling's 2 March mixed in, the streak would be 4 days long.
    const std::int64_t siblings = Upload(Brushing("2021-03-02T08:00:00+0800"), 1)["id"];

    EXPECT_EQ(Get(longest).body, R"({"streak_length":3,"streak_start":"2021-02-27","streak_end":"2021-03-01"})");
    EXPECT_EQ(Get("/v1/rewards/streaks/profile/list/" + std::to_string(account.profileIds[0]) +
                  "/?start=2021-02-28&end=2021-03-04")
                  .body,
              R"({"brushing":{"streaks_date":[{"date":"2021-02-28"},{"date":"2021-03-01"},{"date":"2021-03-04"}]}})");

    const auto id = [&](std::size_t index) { return std::to_string(ids[index]); };
    // Results come in upload order, not by time: after id(2) come indexes 3 and 4. From 1 March
    // on, 0 and 4 remain. The sibling's id is left out without failing the request.
    const std::map<std::string, std::vector<std::int64_t>> downloads{
        {"after_id=0", ids},
        {"after_id=" + id(2), {ids[3], ids[4]}},
        {"after_id=0&begin_date=2021-03-01", {ids[0], ids[4]}},
        {"brushings=" + id(1) + "&brushings=" + id(3) + "&brushings=" + std::to_string(siblings), {ids[1], ids[3]}}};
    for (const auto& [query, expected] : downloads) {
        const Json reply = Get(ProfilePath("v2") + "brushings/?pd=true&" + query).Parsed();
        std::vector<std::int64_t> downloaded;
        for (const Json& brushing : reply["brushings"])
            downloaded.push_back(brushing["id"]);
        EXPECT_EQ(downloaded, expected) << query;
    }
}

TEST_F(PlayerDataTest, ProgressComesBackUnchangedEvenAfterARestart) {
    const std::string path = ProfilePath("v1") + "client_game_progress/";
    EXPECT_EQ(Get(path).Error(), 404);
    // Bodies are compared as text, since parsing would hide a change in key order, such as "a"
    // moving before "z".
    const std::string document = R"({"data":{"z":1,"a":[0.5,"é"]},"data_version":0,"last_modified":1614852300})";
    EXPECT_EQ(Send("POST", path, document).body, document);

    const Json clientId = Settings()["backend.clientId"];
    Restart();
    EXPECT_EQ(Settings()["backend.clientId"], clientId);
    EXPECT_EQ(Get(path).body, document);
    EXPECT_EQ(Changes("games")["updated_profile_ids"], Json::array({account.profileIds[0]}));
}

TEST_F(PlayerDataTest, APictureIsServedAtItsAddressOnly) {
    // The explicit length keeps the zero byte; without it the string would end after two bytes.
    const std::string image("\xff\xd8\0\x01", 4);
    const auto seeded = service->Seed({.email = "other@example.org", .profiles = {{.picture = image}}});
    const std::string address = Json::parse(seeded.loginReply)["profiles"][0]["picture"];
    EXPECT_EQ(Open(address).body, image);
    EXPECT_EQ(Get("/v2/accounts/picture/3/a/b/c.jpg").Error(), 404);
}

} // namespace
} // namespace Zorbel::Service
