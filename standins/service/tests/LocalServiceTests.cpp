#include "service/storage/Files.h"
#include "service/tests/ServiceTest.h"

#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <future>
#include <regex>

namespace Zorbel::Service {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Sends a header line a second, as a client on a bad line or an attacker would, until the service hangs up (true)
/// or `patience` is over (false).
bool TrickleIn(int port, std::chrono::seconds patience) {
    const int connection = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return false;
    const auto send = [&](std::string_view line) {
        return ::send(connection, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size());
    };
    const auto hungUp = [&] {
        pollfd polled{connection, POLLIN | POLLRDHUP, 0};
        char byte = 0;
        return ::poll(&polled, 1, 0) > 0 && ::recv(connection, &byte, 1, MSG_DONTWAIT) <= 0;
    };
    bool cut = !send("GET /bundles/jungle.rcc HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    for (const auto end = std::chrono::steady_clock::now() + patience;
         !cut && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(1s);
        cut = hungUp() || !send("X-Slowly: 1\r\n");
    }
    ::close(connection);
    return cut;
}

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
    Json escapedVersion = Brushing("2021-03-04T10:05:00+0100");
    escapedVersion["app_version"] = "1.0\r\nX-Admin: 1";
    Json secondSetControl = Brushing("2021-03-04T10:05:00+0100");
    secondSetControl["game"] = "zbt\u009b2J";
    Json deepControl = Brushing("2021-03-04T10:05:00+0100");
    deepControl["processed_data"] = Json::object({{"passes", Json::array({Json::object({{"note", "x\x07"}})})}});
    Json controlKey = Brushing("2021-03-04T10:05:00+0100");
    controlKey["processed_data"] = Json::object({{"k\xC2\x85", 1}});
    const auto signUp = [&](const char* email, const char* parentalEmail = "mum@example.org") {
        return Post("/v3/accounts/account_no_password/",
                    {{"email", email}, {"parental_email", parentalEmail}, {"first_name", "Ada"}});
    };
    const auto progressOf = [&](const char* version, const char* modified) {
        return Send("POST", progress,
                    std::string(R"({"data":{},"data_version":)") + version + R"(,"last_modified":)" + modified + '}');
    };
    const auto born = [&](const char* birthday) {
        return Post(AccountPath("v4") + "profiles/", {{"first_name", "Ada"}, {"birthday", birthday}});
    };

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
        {"control character in a text", 400, Post(ProfilePath("v1") + "brushings/", escapedVersion)},
        {"control character of the second set", 400, Post(ProfilePath("v1") + "brushings/", secondSetControl)},
        {"control character deep in a brushing", 400, Post(ProfilePath("v1") + "brushings/", deepControl)},
        {"control character in a key", 400, Post(ProfilePath("v1") + "brushings/", controlKey)},
        {"control character in progress", 400, Send("POST", progress, document("[\"\\u001b[2J\"]"))},
        {"control character in a toothbrush", 400,
         Send("PUT", ProfilePath("v2/toothbrushes"),
              Json{{"name", "Zorbel_MTB_Yellow\x07"}, {"sync", "2021-03-04T10:05:00"}}.dump())},
        {"born in the year 0", 400, born("0000-01-01")},
        {"born at the end of time", 400, born("9999-12-31")},
        {"version beyond 64 bits", 400, progressOf("18446744073709551615", "1")},
        {"time beyond 64 bits with a sign", 400, progressOf("1", "9223372036854775808")},
        {"brushed in the year 0", 400, Post(ProfilePath("v1") + "brushings/", Brushing("0000-01-01T10:05:00+0100"))},
        {"brushed at the end of time", 400,
         Post(ProfilePath("v1") + "brushings/", Brushing("9999-12-31T10:05:00+0100"))},
        {"an address of nothing", 400, signUp("@")},
        {"an address with a blank", 400, signUp("a b@example.org")},
        {"an address with markup", 400, signUp("<script>@x")},
        {"a domain of one part", 400, signUp("ada@localhost")},
        {"a parent's address of nothing", 400, signUp("ada@example.org", "mum@")},
        {"the seeded address after a blank", 400, signUp(" parent@example.org")},
        {"the seeded address with a closing dot", 400, signUp("parent@example.org.")},
        {"no such day", 400, Post(ProfilePath("v1") + "brushings/", Brushing("2021-02-30T10:05:00+0100"))},
        {"half a sign-up", 400, Post("/v3/accounts/account_no_password/", {{"email", "half@example.org"}})},
        {"nothing left of it", 404, Post("/v1/accounts/authorization_code/", {{"email", "half@example.org"}})},
        {"terminal escape", 400, Get("/v3/accounts/smscode/?phone_number=%1B%5B2J")},
        {"a number without digits", 400, Get("/v3/accounts/smscode/?phone_number=%20-.()")},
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

    EXPECT_EQ(signUp(" parent@example.org").Error(), 316) << "the seeded account, not one beside it";
    EXPECT_EQ(signUp("parent@example.org.").Error(), 316);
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

TEST_F(ServiceTest, ClientsThatTrickleTheirRequestsInAreHungUpOnAndOthersServed) {
    WritePrivateFile(folder / "bundles/jungle.rcc", "leaves");
    std::vector<std::future<bool>> trickling;
    for (int client = 0; client < 12; ++client)
        trickling.push_back(std::async(std::launch::async, TrickleIn, service->Port(), 15s));
    std::this_thread::sleep_for(1s);

    httplib::Client client(service->Url());
    client.set_read_timeout(20s);
    const auto asked = std::chrono::steady_clock::now();
    const auto answer = client.Get("/bundles/jungle.rcc");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "leaves");
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 9s);
    for (auto& client : trickling)
        EXPECT_TRUE(client.get()) << "hung up on";
}

/// Clients that hold a connection open and send nothing, that send a request a byte at a time, or that send more
/// than a request may hold, each opening a connection again whenever the service hangs up. `refusals` counts the
/// replies that refused an oversized request as such, `otherReplies` any other reply to one.
class Flood {
public:
    explicit Flood(int port) {
        // More than the service keeps waiting at once, so that it has to hang up on some.
        clients_.emplace_back([port](const std::stop_token& stop) { Idle(stop, port, 600); });
        for (int client = 0; client < 16; ++client)
            clients_.emplace_back([this, port](const std::stop_token& stop) { Slow(stop, port); });
        for (const char* request : {"GET /v3/accounts/smscode/ HTTP/1.1\r\n", "POST /bundles/x HTTP/1.1\r\n"}) {
            for (int client = 0; client < 4; ++client)
                clients_.emplace_back(
                    [this, port, request](const std::stop_token& stop) { Oversized(stop, port, request); });
        }
        std::this_thread::sleep_for(500ms);
    }

    std::atomic<int> refusals = 0;
    std::atomic<int> otherReplies = 0;

private:
    static int Connect(int port) {
        const int connection = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        return connection;
    }

    /// Whether the service answered or hung up within `time`.
    static bool Answered(int connection, std::chrono::milliseconds time) {
        pollfd polled{connection, POLLIN | POLLRDHUP, 0};
        return ::poll(&polled, 1, static_cast<int>(time.count())) > 0;
    }

    /// Keeps `count` connections open, opening another for each that the service hangs up.
    static void Idle(const std::stop_token& stop, int port, std::size_t count) {
        std::vector<pollfd> connections;
        while (connections.size() < count)
            connections.push_back({Connect(port), POLLIN | POLLRDHUP, 0});
        while (!stop.stop_requested()) {
            ::poll(connections.data(), connections.size(), 50);
            for (pollfd& connection : connections) {
                if (connection.revents != 0) {
                    ::close(connection.fd);
                    connection.fd = Connect(port);
                }
            }
        }
        for (const pollfd& connection : connections)
            ::close(connection.fd);
    }

    void Slow(const std::stop_token& stop, int port) {
        const std::string request = "GET /v3/accounts/smscode/?phone_number=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        while (!stop.stop_requested()) {
            const int connection = Connect(port);
            for (std::size_t sent = 0;
                 !stop.stop_requested() && sent + 1 < request.size() && !Answered(connection, 200ms);)
                sent += std::max<ssize_t>(::send(connection, &request[sent], 1, MSG_NOSIGNAL), 0);
            ::close(connection);
        }
    }

    /// Endless header lines, or an endless body.
    void Oversized(const std::stop_token& stop, int port, const std::string& start) {
        const bool body = start.starts_with("POST");
        const std::string head = start + "Host: 127.0.0.1\r\n" + (body ? "Content-Length: 100000000\r\n\r\n" : "");
        const std::string more = body ? std::string(8192, '{') : "X-More: " + std::string(8000, 'x') + "\r\n";
        while (!stop.stop_requested()) {
            const int connection = Connect(port);
            bool open = ::send(connection, head.data(), head.size(), MSG_NOSIGNAL) > 0;
            while (open && !stop.stop_requested() && !Answered(connection, 0ms))
                open = ::send(connection, more.data(), more.size(), MSG_NOSIGNAL) > 0;
            if (stop.stop_requested()) {
                ::close(connection);
                break;
            }
            std::string reply(64, '\0');
            reply.resize(
                static_cast<std::size_t>(std::max<ssize_t>(::recv(connection, reply.data(), reply.size(), 0), 0)));
            // Or hung up on, as the longest waiting of too many.
            if (reply.starts_with(body ? "HTTP/1.1 413" : "HTTP/1.1 431"))
                ++refusals;
            else if (!reply.empty())
                ++otherReplies;
            ::close(connection);
        }
    }

    std::vector<std::jthread> clients_;
};

TEST_F(ServiceTest, EveryEndpointIsServedBesideIdleSlowAndOversizedClients) {
    const Flood flood(service->Port());
    const std::regex placeholder(R"(\{(\w+)\})");
    const std::map<std::string, std::string> values{{"account", std::to_string(account.id)},
                                                    {"profile", std::to_string(account.profileIds[0])}};
    const auto endpoints = service->Endpoints();
    EXPECT_GE(endpoints.size(), 25U);
    for (const auto& [method, pattern] : endpoints) {
        std::string target;
        auto last = pattern.cbegin();
        for (std::sregex_iterator match(pattern.begin(), pattern.end(), placeholder), end; match != end; ++match) {
            target.append(last, (*match)[0].first);
            target += values.contains((*match)[1]) ? values.at((*match)[1]) : "x";
            last = (*match)[0].second;
        }
        target.append(last, pattern.cend());
        // Within the client's time-out of 5 s, which is as long as an idle client may keep its connection.
        EXPECT_NE(Send(method, target).status, 0) << method << ' ' << target;
    }
    EXPECT_GT(flood.refusals, 0);
    EXPECT_EQ(flood.otherReplies, 0);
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
