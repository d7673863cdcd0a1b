#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zorbel::Service {

using Instant = std::chrono::system_clock::time_point;

/// What a real backend would have sent by SMS or e-mail. Fields that a kind does not carry are empty.
struct Message {
    std::string kind; ///< "sms", "login", "consent" or "data".
    std::string to;   ///< A phone number or an e-mail address.
    std::string code; ///< Six digits: the SMS code or the temporary password.
    std::string link; ///< The magic link, the consent link or the link to an account's data.
};

/// Where a service keeps its things and how it sees the world.
struct Options {
    std::filesystem::path dataFolder{};   ///< Database, credentials and outbox; made when missing.
    std::filesystem::path bundleFolder{}; ///< Served at /bundles/NAME.
    std::filesystem::path settingsFile{}; ///< When given, `WriteSettings` is applied to it at start.
    int port = 0;                         ///< 0 picks a free one.
    std::function<Instant()> now = std::chrono::system_clock::now; ///< Called from the service's threads.
    std::function<void(const Message&)> onMessage{};               ///< Called from the service's threads.
    bool recordRequests = true;                                    ///< Whether `Requests` keeps anything.
    bool durable = false; ///< Waits for the disk, so that data survives a power cut as well as a crash.
};

/// A child to put into a seeded account.
struct ProfileSeed {
    std::string name = "Mia";
    std::string birthday{}; ///< "yyyy-MM-dd", or empty.
    int goalSeconds = 120;
    std::string picture{};  ///< The bytes of a JPEG or PNG, or empty.
    std::string progress{}; ///< The game-progress document as JSON text, or empty.
    int brushings = 0;      ///< That many brushings, a minute apart, the last a minute before the service's present.
};

/// An account to put into the service without going through sign-up. The first profile is the owner's.
struct AccountSeed {
    std::string email = "parent@example.org";
    std::string phoneNumber{};
    bool parentalConsent = true;
    std::vector<ProfileSeed> profiles = {ProfileSeed{}};
};

/// A seeded account, with one pair of tokens already issued.
struct SeededAccount {
    std::int64_t id = 0;
    std::vector<std::int64_t> profileIds;
    std::string accessToken;
    std::string refreshToken;
    std::string loginReply; ///< The JSON text that a login answers.
    std::string magicLink;  ///< Logs a device in, once.
};

/// One request as it arrived.
struct ReceivedRequest {
    std::string method;
    std::string target;                         ///< Path and query, still escaped.
    std::map<std::string, std::string> headers; ///< Names in lower case.
    std::string body;
    int status = 0; ///< 0 when the request was stalled or cut.
    /// Whether the service did what it asked, as it does for a request that it answers with success, or would have,
    /// rather than refusing it or answering it as a copy of one done already.
    bool didWork = false;
};

/// What a request may be sent to. A `{name}` in the pattern stands for one segment of the path.
struct Endpoint {
    std::string method;
    std::string pattern;
};

/// A way for the next matching requests to go wrong.
struct Fault {
    enum class Kind {
        Reply,            ///< Answers `status` and `body` (204 included) and stores nothing.
        Stall,            ///< Never answers, until the client gives up or the service stops.
        CutBeforeStoring, ///< Stores nothing; the connection breaks in the middle of a 200 reply.
        CutAfterStoring,  ///< Does the work; the connection breaks in the middle of the reply.
        DropAfterStoring, ///< Does the work; the connection closes before any reply, which clients may send again.
        StoreLate,        ///< Never answers; does the work after the same device's next one of that method and path.
        Hold,             ///< Never answers; does the work at `ReleaseHeld`, however much came in between.
    };

    std::string method{}; ///< Empty matches every method.
    std::string target{}; ///< Matches every request whose path and query contain it.
    Kind kind = Kind::Reply;
    int status = 500;
    std::string body{};
    int times = 1;
};

/// The body of a backend error reply, for a `Fault`.
std::string ErrorBody(int status, int errorId);

/// The game's backend and asset host, on 127.0.0.1. It listens from construction to destruction.
/// Everything below `WriteSettings` is for tests and cannot be reached over HTTP.
class LocalService {
public:
    /// Throws `std::runtime_error` when the port is taken or the data folder cannot be used.
    explicit LocalService(const Options& options);
    ~LocalService();

    /// Refuses connections until `Start`, which listens on the same port again.
    void Stop();
    void Start();

    int Port() const;
    /// "http://127.0.0.1:PORT", without a closing slash.
    std::string Url() const;

    /// Merges the client credentials and this service's addresses into a game's settings file (mode 0600).
    void WriteSettings(const std::filesystem::path& settingsFile) const;

    /// The messages sent since construction, oldest first.
    std::vector<Message> Outbox() const;

    SeededAccount Seed(const AccountSeed& seed = {});
    /// A fresh magic link that logs one more device in.
    std::string MagicLink(std::int64_t accountId);
    /// Does what opening the consent link does.
    void GiveConsent(std::int64_t accountId);
    /// Everything stored about an account as JSON text: its "profiles" each carry "brushings" and "progress".
    std::string AccountData(std::int64_t accountId) const;

    /// Every endpoint, the bundles' among them.
    std::vector<Endpoint> Endpoints() const;

    /// The requests received, oldest first; with arguments, only those that a `Fault` would match.
    std::vector<ReceivedRequest> Requests(const std::string& method = {}, const std::string& target = {}) const;
    void ClearRequests();

    void FailNext(Fault fault);
    /// Spoils that share of all requests (errors and cuts, no stalls), the same way for the same seed.
    void FailRandomly(double probability, std::uint32_t seed);
    void ClearFaults();
    /// Does the work of the requests held by a `Hold`, oldest first, as if they had only now arrived.
    void ReleaseHeld();
    /// Takes the requests that come from now on to come from this client, as if from another user of the machine,
    /// rather than from the local user whose connection each came on; an empty name goes back to that.
    void ComeFrom(const std::string& client);
    /// How many requests are held by a `Stall` now: a stepped clock must not wait for those.
    int StalledRequests() const;
    /// How many of those have ended since the service last started, their clients having hung up.
    int EndedStalls() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace Zorbel::Service
