/*
 * Runs a service in a temporary folder of its own and talks to it over HTTP as a client would.
 * What a request needs is read from settings.json each time it is built: the address, the client
 * id and what the signature is made from. Both ways of building a request share one set of signed
 * headers, so a test can swap single headers or write the bytes by hand.
 */
#include "service/tests/ServiceTest.h"

#include "service/security/Crypto.h"
#include "service/storage/Files.h"

#include <httplib.h>

namespace Zorbel::Service {
namespace {

// The first piece is decoded from hex, while the second is used as its plain characters. XOR runs
// in place over the shorter of the two, so a byte 0x41 against 'a' (0x61) becomes 0x20.
std::string ClientSecret(const Json& settings) {
    std::string key = FromHex(settings["backend.keyPiece1"]);
    std::ranges::transform(key, settings["backend.keyPiece2"].get<std::string>(), key.begin(), std::bit_xor());
    return Decrypt(FromBase64(settings["backend.clientSecret"].get<std::string>()), key,
                   FromHex(settings["backend.clientSecretIv"]));
}

} // namespace

// The body is parsed only once the status is known to be 4xx, so the empty `Answer{}` of a failed
// request gives -1 without parsing. The body must also repeat the status as `http_code`.
int Answer::Error() const {
    return status / 100 == 4 && Parsed()["http_code"] == status ? Parsed()["internal_error_code"].get<int>() : -1;
}

// The random suffix keeps tests that run side by side apart. `Restart` comes first because
// `service` is empty until then and cannot seed.
ServiceTest::ServiceTest() : folder(std::filesystem::temp_directory_path() / ("zorbel-service-" + RandomHex(12))) {
    Restart();
    account = service->Seed({.profiles = {{.name = "Mia"}, {.name = "Leo"}}});
    token = account.accessToken;
}

// The service goes before its folder: left to the member's own destructor, it would still be
// running while its files are removed.
ServiceTest::~ServiceTest() {
    service.reset();
    remove_all(folder);
}

// `emplace` destroys the old service before it builds the new one, which therefore starts on the
// files left behind. The clock reads `now` at each call, so `Wait` also moves time for a running
// service.
void ServiceTest::Restart() {
    service.emplace(Options{.dataFolder = folder / "service",
                            .bundleFolder = folder / "bundles",
                            .settingsFile = folder / "settings.json",
                            .now = [this] { return now.load(); }});
}

// The signature covers the base address followed by `target`, so these headers fit no other
// target.
std::map<std::string, std::string> ServiceTest::Headers(const std::string& target) const {
    const Json settings = Settings();
    return {{"Content-Type", "application/json"},
            {"x-client-id", settings["backend.clientId"]},
            {"x-client-sig",
             ToBase64(HmacSha256(ClientSecret(settings), settings["backend.url"].get<std::string>() + target))},
            {"x-access-token", token}};
}

Answer ServiceTest::Send(const std::string& method, const std::string& target, const std::string& body,
                         std::map<std::string, std::string> headers) const {
    const std::string url = Settings()["backend.url"];
    // `merge` keeps entries that are already there, which is how the caller's headers win over the
    // signed ones.
    headers.merge(Headers(target));
    httplib::Request request;
    request.method = method;
    request.path = target;
    request.body = body;
    request.headers.insert(headers.begin(), headers.end());
    httplib::Client client(url);
    // The target must go out exactly as it was signed; encoding it again would break the
    // signature.
    client.set_url_encode(false);
    const auto result = client.send(request);
    return result ? Answer{result->status, result->body} : Answer{};
}

std::string ServiceTest::Raw(const std::string& method, const std::string& target, const std::string& body) const {
    std::string request = method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(service->Port()) +
                          "\r\nConnection: close\r\n";
    for (const auto& [name, value] : Headers(target))
        request += name + ": " + value + "\r\n";
    return request + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

Answer ServiceTest::Open(const std::string& link) const {
    EXPECT_TRUE(link.starts_with(service->Url())) << link;
    // The two headers are overridden rather than left out, since `Send` would otherwise fill in
    // valid ones.
    return Send("GET", link.substr(service->Url().size()), {}, {{"x-client-sig", "none"}, {"x-access-token", "none"}});
}

std::string ServiceTest::AccountPath(const std::string& version) const {
    return '/' + version + "/accounts/" + std::to_string(account.id) + '/';
}

std::string ServiceTest::ProfilePath(const std::string& version, std::size_t index) const {
    return AccountPath(version) + "profiles/" + std::to_string(account.profileIds.at(index)) + '/';
}

Json ServiceTest::Settings() const {
    return Json::parse(ReadFile(folder / "settings.json").value());
}

Json Brushing(const std::string& timestamp) {
    return {{"datetime", timestamp}, {"duration", 118},      {"goal_duration", 120},
            {"game", "zbt"},         {"app_version", "1.0"}, {"processed_data", {{"UpIncExt", 1}, {"LoIncExt", 2}}},
            {"coverage", 80}};
}

} // namespace Zorbel::Service
