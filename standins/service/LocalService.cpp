/*
 * Runs the local backend and bundle host behind a small facade. The HTTP server hands each request
 * to `State::Receive`, which may replace its client; from there it passes through the interceptor,
 * which records requests and applies faults, to `State::Handle`, which serves a bundle or asks the
 * backend. The methods of `LocalService` mostly forward to the part of the state concerned.
 * Stopping destroys the server alone, so accounts, faults and recorded requests are still there
 * after the next start.
 */
#include "service/LocalService.h"

#include "service/api/Backend.h"
#include "service/http/Interceptor.h"
#include "service/security/Credentials.h"
#include "service/storage/Files.h"
#include "service/storage/MessageOutbox.h"

#include <atomic>

namespace Zorbel::Service {
namespace {

constexpr std::string_view kBundlePrefix = "/bundles/";

HttpReply ServeBundle(const std::filesystem::path& folder, const std::string& name) {
    // Resolving first also catches a symbolic link that leads out of the folder.
    std::error_code error;
    // On failure `canonical` returns an empty path, and the call below resets the error. That is
    // why the root is tested for emptiness as well.
    const auto root = canonical(folder, error);
    const auto file = canonical(root / name, error);
    // Joining with an empty name adds a closing separator, so a root "/data/bundles" does not
    // accept "/data/bundles-old/a". A name that is itself an absolute path replaces the root when
    // joined, and fails this test too.
    const bool inside = !root.empty() && !error && file.native().starts_with((root / "").native());
    auto bytes = inside ? ReadFile(file) : std::nullopt;
    if (!bytes)
        return Refusal::NotFound("bundle").Reply();
    return {.body = std::move(*bytes), .contentType = "application/octet-stream"};
}

} // namespace

// Members are built in the order of their declaration: the backend is given the database,
// credentials and outbox, so these have to stand before it.
struct LocalService::State {
    explicit State(const Options& options)
        : port(options.port), bundleFolder(options.bundleFolder),
          credentials(PrivateFolder(options.dataFolder) / "credentials.json"),
          database(options.dataFolder / "service.sqlite", options.durable),
          outbox(options.dataFolder / "outbox.jsonl", options.onMessage),
          backend({database, options.now, [this] { return Url(); }}, credentials, outbox),
          interceptor(std::bind_front(&State::Handle, this), options.recordRequests) {}

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

    /// As it came, or from the client that a test has it come from.
    HttpReply Receive(HttpRequest request) {
        {
            // The lock covers the copy alone. Kept during the handling, it would make one held
            // request block all others.
            const std::scoped_lock lock(clientMutex);
            if (!client.empty())
                request.client = client;
        }
        return interceptor.Handle(request);
    }

    HttpReply Handle(const HttpRequest& request) {
        // Other methods on a bundle path go to the backend, like any other request.
        if (request.path.starts_with(kBundlePrefix) && (request.method == "GET" || request.method == "HEAD"))
            return ServeBundle(bundleFolder, request.path.substr(kBundlePrefix.size()));
        return backend.Handle(request);
    }

    // Written by `Start` and read through `Url` by the backend on the server's threads.
    std::atomic<int> port;
    std::filesystem::path bundleFolder;
    Credentials credentials;
    Database database;
    MessageOutbox outbox;
    Backend backend;
    Interceptor interceptor;
    std::mutex clientMutex;
    std::string client;
    std::optional<HttpServer> server; // Last, so that its threads end before the rest does.
};

LocalService::LocalService(const Options& options) : state_(std::make_unique<State>(options)) {
    // Has to come before the settings are written, since they contain the address with the port
    // actually in use.
    Start();
    if (!options.settingsFile.empty())
        WriteSettings(options.settingsFile);
}

// Defined here because `State` is an incomplete type in the header, where its deletion could not
// be compiled.
LocalService::~LocalService() = default;

void LocalService::Stop() {
    state_->server.reset();
}

void LocalService::Start() {
    // Keeps the port that the server reports: if 0 was asked for and 40123 was given, a later
    // start asks for 40123 again. A second call without a stop between does nothing.
    if (!state_->server)
        state_->port = state_->server.emplace(state_->port, std::bind_front(&State::Receive, state_.get())).Port();
}

int LocalService::Port() const {
    return state_->port;
}

std::string LocalService::Url() const {
    return state_->Url();
}

void LocalService::WriteSettings(const std::filesystem::path& settingsFile) const {
    state_->credentials.MergeInto(settingsFile, Url());
}

std::vector<Message> LocalService::Outbox() const {
    return state_->outbox.Sent();
}

SeededAccount LocalService::Seed(const AccountSeed& seed) {
    return state_->backend.Seed(seed);
}

std::string LocalService::MagicLink(std::int64_t accountId) {
    return state_->backend.MagicLink(accountId);
}

void LocalService::GiveConsent(std::int64_t accountId) {
    state_->backend.GiveConsent(accountId);
}

std::string LocalService::AccountData(std::int64_t accountId) const {
    return state_->backend.AccountData(accountId);
}

std::vector<Endpoint> LocalService::Endpoints() const {
    auto endpoints = state_->backend.Endpoints();
    // Bundles are served by `State::Handle` and are unknown to the backend's own list.
    for (const char* method : {"GET", "HEAD"})
        endpoints.push_back({method, std::string(kBundlePrefix) + "{name}"});
    return endpoints;
}

std::vector<ReceivedRequest> LocalService::Requests(const std::string& method, const std::string& target) const {
    return state_->interceptor.Requests(method, target);
}

void LocalService::ClearRequests() {
    state_->interceptor.ClearRequests();
}

void LocalService::FailNext(Fault fault) {
    state_->interceptor.FailNext(std::move(fault));
}

void LocalService::FailRandomly(double probability, std::uint32_t seed) {
    state_->interceptor.FailRandomly(probability, seed);
}

void LocalService::ClearFaults() {
    state_->interceptor.ClearFaults();
}

void LocalService::ReleaseHeld() {
    state_->interceptor.ReleaseHeld();
}

void LocalService::ComeFrom(const std::string& client) {
    const std::scoped_lock lock(state_->clientMutex);
    state_->client = client;
}

int LocalService::StalledRequests() const {
    // While the service is stopped there is no server to ask, and the answer is 0.
    return state_->server ? state_->server->StalledRequests() : 0;
}

int LocalService::EndedStalls() const {
    return state_->server ? state_->server->EndedStalls() : 0;
}

} // namespace Zorbel::Service
