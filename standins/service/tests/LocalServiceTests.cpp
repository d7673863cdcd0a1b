#include "service/storage/Files.h"
#include "service/tests/ServiceTest.h"

#include <future>

namespace Zorbel::Service {
namespace {

namespace fs = std::filesystem;

TEST_F(ServiceTest, HostileRequestsGetABackendErrorAndChangeNothing) {
    const auto other = service->Seed({.email = "other@example.org"});
    const std::string otherProfile = std::to_string(other.profileIds[0]);
    const std::string before = service->AccountData(account.id) + service->AccountData(other.id);
    const std::string progress = ProfilePath("v1") + "client_game_progress/";
    const auto document = [](const std::string& value) {
        return R"({"data_version":0,"last_modified":1,"data":{"a":)" + value + "}}";
    };
    const auto renaming = [&](const std::string& name) {
        return Send("PUT", ProfilePath("v3"), Json{{"first_name", name}, {"brushing_goal_time", 60}}.dump());
    };
    Json longText = Brushing("2021-03-04T10:05:00+0100");
    longText["game"] = std::string(255, 'z');

    const struct {
        const char* what;
        int status;
        Answer answer;
    } cases[] = {
        {"cut JSON", 400, Send("POST", progress, R"({"data":)")},
        {"no object", 400, Send("POST", progress, "[]")},
        {"invalid UTF-8", 400, Send("POST", progress, document("\"\xff\""))},
        {"deep nesting", 400, Send("POST", progress, document(std::string(200'000, '[') + std::string(200'000, ']')))},
        {"wrong type", 400, Send("PUT", ProfilePath("v3"), R"({"first_name":7,"brushing_goal_time":60})")},
        {"long name", 400, renaming(std::string(61, 'a'))},
        {"control character in a name", 400, renaming("Mia\x1b[2J")},
        {"long text", 400, Post(ProfilePath("v1") + "brushings/", longText)},
        {"no such day", 400, Post(ProfilePath("v1") + "brushings/", Brushing("2021-02-30T10:05:00+0100"))},
        {"half a sign-up", 400, Post("/v3/accounts/account_no_password/", {{"email", "half@example.org"}})},
        {"nothing left of it", 404, Post("/v1/accounts/authorization_code/", {{"email", "half@example.org"}})},
        {"terminal escape", 400, Get("/v3/accounts/smscode/?phone_number=%1B%5B2J")},
        {"oversized", 413, Send("POST", progress, document('"' + std::string(2'000'000, 'x') + '"'))},
        {"compressed", 411, Send("POST", progress, "", {{"Content-Encoding", "gzip"}})},
        {"wrong signature", 401, Send("POST", progress, document("1"), {{"x-client-sig", "AAAA"}})},
        {"wrong client", 401, Send("POST", progress, document("1"), {{"x-client-id", "someone"}})},
        {"refresh token as access token", 401,
         Send("POST", progress, document("1"), {{"x-access-token", account.refreshToken}})},
        {"another account", 403, Send("DELETE", "/v3/accounts/" + std::to_string(other.id) + '/')},
        {"another's profile", 404,
         Post(AccountPath("v1") + "profiles/" + otherProfile + "/brushings/", Brushing("2021-03-04T10:05:00+0100"))},
        {"another's streak", 404,
         Get("/v1/rewards/streaks/profile/list/" + otherProfile + "/?start=2000-01-01&end=2021-03-04")},
        {"no id", 400, Send("DELETE", AccountPath("v3") + "profiles/1%20OR%201/")},
        {"unknown endpoint", 404, Get("/v1/nothing/")},
    };
    for (const auto& [what, status, answer] : cases) {
        EXPECT_EQ(answer.status, status) << what;
        EXPECT_GT(answer.Error(), 0) << what;
    }
    EXPECT_EQ(service->AccountData(account.id) + service->AccountData(other.id), before);
    EXPECT_TRUE(service->Outbox().empty());

    EXPECT_EQ(renaming(std::string(61, 'a')).Parsed()["message"], "first_name is longer than 60 characters");
    EXPECT_EQ(renaming("一二三四五六七八九十一二三四五六七八九十").status, 200) << "characters, not bytes";
}

TEST_F(ServiceTest, BundlesAreServedFromTheirFolderOnly) {
    WritePrivateFile(folder / "bundles/jungle.rcc", "leaves");
    WritePrivateFile(folder / "bundles-private/secret", "secret");
    create_symlink(folder / "settings.json", folder / "bundles/link");

    EXPECT_EQ(Open(Settings()["assets.url"].get<std::string>() + "jungle.rcc").body, "leaves");
    EXPECT_EQ(Send("HEAD", "/bundles/jungle.rcc").status, 200);
    for (const std::string& name :
         std::vector<std::string>{"../settings.json", "%2e%2e%2fsettings.json", "../bundles-private/secret",
                                  folder / "settings.json", "link", "", "missing"})
        EXPECT_EQ(Get("/bundles/" + name).Error(), 404) << name;
}

TEST_F(ServiceTest, SettingsAreMergedAndSecretsStayPrivate) {
    const auto file = folder / "tablet/settings.json";
    WritePrivateFile(file, R"({"camera":"simulated","backend.clientId":"old"})");
    permissions(file, fs::perms::all);
    service->WriteSettings(file);
    const Json settings = Json::parse(ReadFile(file).value());
    EXPECT_EQ(settings["camera"], "simulated");
    EXPECT_EQ(settings["backend.clientId"], Settings()["backend.clientId"]);

    // A file too deep to read is set aside like any other unreadable one.
    const auto deep = folder / "phone/settings.json";
    const std::string nesting = R"({"camera":)" + std::string(100'000, '[') + std::string(100'000, ']') + '}';
    WritePrivateFile(deep, nesting);
    service->WriteSettings(deep);
    EXPECT_EQ(Json::parse(ReadFile(deep).value())["backend.clientId"], Settings()["backend.clientId"]);
    EXPECT_EQ(ReadFile(fs::path(deep) += ".corrupt"), nesting);

    Get("/v3/accounts/smscode/?phone_number=123");
    EXPECT_EQ(Json::parse(ReadFile(folder / "service/outbox.jsonl").value())["code"], service->Outbox().at(0).code);
    EXPECT_EQ(status(folder / "service").permissions(), fs::perms::owner_all);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_directory())
            continue;
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
        EXPECT_EQ(ReadFile(entry)->find(account.refreshToken), std::string::npos) << entry;
    }
}

TEST_F(ServiceTest, APortServesOneServiceAndIsTakenAgainAfterAStop) {
    EXPECT_THROW(LocalService({.dataFolder = folder / "second", .port = service->Port()}), std::runtime_error);
    service->Stop();
    EXPECT_EQ(Get(AccountPath("v3")).status, 0);
    service->Start();
    EXPECT_EQ(Get(AccountPath("v3")).status, 200);
}

TEST_F(ServiceTest, AFaultSpoilsTheNextMatchingRequestOnly) {
    const auto stored = [&] { return Get(ProfilePath("v2") + "brushings/").Parsed()["brushings"].size(); };
    const auto upload = [&] { return Post(ProfilePath("v1") + "brushings/", Brushing("2021-03-04T10:05:00+0100")); };
    service->FailNext({.method = "POST", .status = 400, .body = ErrorBody(400, 9999)});
    service->FailNext({.method = "POST", .status = 204});
    service->FailNext({.target = "/v1/", .kind = Fault::Kind::CutBeforeStoring});
    service->FailNext({.target = "/v1/", .kind = Fault::Kind::CutAfterStoring});
    service->FailNext({.target = "/v1/", .kind = Fault::Kind::DropAfterStoring});

    EXPECT_EQ(upload().Error(), 9999);
    EXPECT_EQ(upload().status, 204);
    EXPECT_EQ(upload().status, 0);
    EXPECT_EQ(stored(), 0U);
    EXPECT_EQ(upload().status, 0);
    EXPECT_EQ(stored(), 1U);
    const auto another = Post(ProfilePath("v1") + "brushings/", Brushing("2021-03-05T10:05:00+0100"));
    EXPECT_EQ(another.status, 0);
    EXPECT_TRUE(another.body.empty());
    EXPECT_EQ(stored(), 2U);
    EXPECT_EQ(upload().status, 200);

    const auto requests = service->Requests("POST", "brushings");
    ASSERT_EQ(requests.size(), 6U);
    EXPECT_EQ(requests.back().headers.at("x-access-token"), token);
}

TEST_F(ServiceTest, AStallHoldsUpNeitherOtherRequestsNorAStop) {
    service->FailNext({.kind = Fault::Kind::Stall});
    auto stalled = std::async(std::launch::async, [&] { return Get(AccountPath("v3")); });
    while (service->StalledRequests() == 0)
        std::this_thread::yield();
    EXPECT_EQ(Get(AccountPath("v3")).status, 200);
    service->Stop();
    EXPECT_EQ(stalled.get().status, 0);
}

TEST_F(ServiceTest, RandomFaultsRepeatWithTheirSeed) {
    const auto run = [&] {
        service->FailRandomly(0.5, 7);
        std::vector<int> statuses(20);
        std::ranges::generate(statuses, [&] { return Get(AccountPath("v3")).status; });
        return statuses;
    };
    const auto statuses = run();
    EXPECT_EQ(run(), statuses);
    EXPECT_NEAR(std::ranges::count(statuses, 200), 10, 7);
}

} // namespace
} // namespace Zorbel::Service
