/*
 * Finds the route for a request, checks who is calling and runs the route's action inside a
 * database transaction. Checks and actions refuse by throwing, and Handle turns what they throw
 * into a reply. A client that sends a repeat key gets the kept answer when it asks the same again
 * within a day, without the action running twice. Kept answers are encrypted under a key derived
 * from the repeat key.
 */
#include "service/api/Router.h"

#include "service/api/Tokens.h"
#include "service/security/Credentials.h"
#include "service/security/Crypto.h"

#include <ranges>

namespace Zorbel::Service {
namespace {

// Empty segments are kept, so slashes at the ends count: "/v1/a/" gives "", "v1", "a" and "", and
// does not match a pattern without the last slash.
std::vector<std::string> Segments(std::string_view path) {
    std::vector<std::string> segments;
    for (const auto segment : std::views::split(path, '/'))
        segments.emplace_back(segment.begin(), segment.end());
    return segments;
}

// A placeholder takes one segment that is not empty, stored under its name without the braces:
// "{account}" against "12" captures "account" as "12". Other segments must be equal.
std::optional<Fields> Match(const std::vector<std::string>& pattern, const std::vector<std::string>& path) {
    if (pattern.size() != path.size())
        return std::nullopt;
    Json captured = Json::object();
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (pattern[i].starts_with('{') && !path[i].empty())
            captured[pattern[i].substr(1, pattern[i].size() - 2)] = path[i];
        else if (pattern[i] != path[i])
            return std::nullopt;
    }
    return Fields(std::move(captured));
}

constexpr char kRepeatKey[] = "idempotency-key";
constexpr std::int64_t kRepeatSeconds = 24 * 60 * 60;
constexpr std::size_t kLongestKey = 128;
constexpr std::size_t kAesKey = 16;
// Also the length of the IV that KeepAnswer puts before the encrypted body and EarlierAnswer cuts
// off again.
constexpr std::size_t kAesBlock = 16;

/// Where a request's answer is kept. Only the client holds the key, so the row says nothing without it: neither what
/// was asked (a refresh's query holds tokens) nor what was answered (a login's holds the new pair).
std::string RowOf(const HttpRequest& request) {
    // The client id is part of the digest, so two clients that choose the same key have separate
    // rows.
    return Digest(request.Header("x-client-id") + '\n' + request.Header(kRepeatKey));
}

std::string SecretOf(const HttpRequest& request) {
    return HmacSha256(request.Header(kRepeatKey), "answer").substr(0, kAesKey);
}

} // namespace

Router::Router(const Context& context, const Credentials& credentials, Tokens& tokens)
    : context_(context), database_(context.database), credentials_(credentials), tokens_(tokens) {}

void Router::Add(Access access, std::string method, std::string_view pattern, Action action) {
    routes_.push_back({access, std::move(method), Segments(pattern), std::move(action)});
}

// Undoes Segments: the empty first segment brings back the leading slash.
std::vector<Endpoint> Router::Endpoints() const {
    std::vector<Endpoint> endpoints;
    for (const Route& route : routes_) {
        std::string pattern;
        for (std::size_t i = 0; i < route.pattern.size(); ++i)
            pattern += (i == 0 ? "" : "/") + route.pattern[i];
        endpoints.push_back({route.method, pattern});
    }
    return endpoints;
}

HttpReply Router::Handle(const HttpRequest& request) {
    try {
        const auto path = Segments(request.path);
        // A literal segment wins over a placeholder: "/v3/accounts/smscode/" names no account.
        const Route* best = nullptr;
        Fields captured;
        for (const Route& route : routes_) {
            auto fields = route.method == request.method ? Match(route.pattern, path) : std::nullopt;
            // The first match stands unless a later route equals the path in every segment.
            // Between two routes with placeholders the one added first wins, even if the other has
            // more literal segments.
            if (fields && (!best || route.pattern == path)) {
                best = &route;
                captured = std::move(*fields);
            }
        }
        if (!best)
            throw Refusal::NotFound("endpoint");
        return Run(*best, {.request = request, .path = std::move(captured)});
    } catch (const Refusal& refusal) {
        return refusal.Reply();
    } catch (const std::exception& failure) {
        return Refusal(500, ErrorId::Internal, failure.what()).Reply();
    }
}

HttpReply Router::Run(const Route& route, Call call) {
    // The access levels are ordered, so a route for accounts needs the client's signature as well
    // as a token.
    if (route.access >= Access::Client)
        CheckSignature(call.request);
    const bool keyed = route.access >= Access::Client && !call.request.Header(kRepeatKey).empty();
    if (call.request.Header(kRepeatKey).size() > kLongestKey)
        throw Refusal::Malformed(kRepeatKey);
    HttpReply reply;
    // Looking up the earlier answer, acting and keeping the new answer share one transaction, so
    // an answer is stored together with the effects it reports.
    database_.Transact([&] {
        if (const auto earlier = keyed ? EarlierAnswer(call.request) : std::nullopt) {
            reply = *earlier;
            return;
        }
        // Must come before the action, which relies on the account and profile that this fills in.
        if (route.access >= Access::Account)
            CheckOwnership(call);
        call.query = Fields::OfQuery(call.request.query);
        call.body = Fields::OfBody(call.request.body);
        reply = route.action(call);
        // Only successes are kept, so a client can try again with the same key after a failure.
        if (keyed && reply.status < 300)
            KeepAnswer(call.request, reply);
    });
    return reply;
}

std::optional<HttpReply> Router::EarlierAnswer(const HttpRequest& request) const {
    // A row exactly a day old still counts here, and KeepAnswer deletes only older ones, so both
    // draw the same limit.
    const auto row = database_.First("SELECT * FROM answers WHERE key = ? AND at >= ?",
                                     {RowOf(request), context_.Now() - kRepeatSeconds});
    if (!row)
        return std::nullopt;
    // A key belongs to one method and target; with another it is refused, not answered with the
    // wrong reply.
    if (row->at("request") != Digest(request.method + ' ' + request.target))
        throw Refusal(422, ErrorId::Malformed, "That key was given to another request");
    const std::string sealed = FromHex(row->at("body"));
    return HttpReply{.status = static_cast<int>(row->at("status").get<std::int64_t>()),
                     .body = Decrypt(sealed.substr(kAesBlock), SecretOf(request), sealed.substr(0, kAesBlock)),
                     .repeated = true};
}

void Router::KeepAnswer(const HttpRequest& request, const HttpReply& reply) {
    // A new IV for each answer, because the encryption key is the same whenever the repeat key is.
    const std::string iv = RandomBytes(kAesBlock);
    database_.Run("DELETE FROM answers WHERE at < ?", {context_.Now() - kRepeatSeconds});
    database_.Run("INSERT OR REPLACE INTO answers (key, request, status, body, at) VALUES (?, ?, ?, ?, ?)",
                  {RowOf(request), Digest(request.method + ' ' + request.target), reply.status,
                   ToHex(iv + Encrypt(reply.body, SecretOf(request), iv)), context_.Now()});
}

void Router::CheckSignature(const HttpRequest& request) const {
    // The signature covers the host and the target with its query, so the URL must be rebuilt
    // exactly as the client signed it, scheme included.
    const std::string url = "http://" + request.Header("host") + request.target;
    if (!credentials_.Accepts(request.Header("x-client-id"), request.Header("x-client-sig"), url))
        throw Refusal(401, ErrorId::Forbidden, "Unknown client or wrong signature");
}

// Fills in the account from the token, never from the path, which merely has to agree with it. A
// path without a profile leaves the call's profile untouched.
void Router::CheckOwnership(Call& call) {
    call.account = tokens_.Authenticate(call.request.Header("x-access-token"));
    if (call.path.Has("account") && call.path.Integer("account") != call.account)
        throw Refusal(403, ErrorId::Forbidden, "The token is not of this account");
    if (!call.path.Has("profile"))
        return;
    call.profile = call.path.Integer("profile");
    // Asks for id and account together, so another account's profile gets the same 404 as one that
    // does not exist.
    if (!database_.First("SELECT id FROM profiles WHERE id = ? AND account = ?", {call.profile, call.account}))
        throw Refusal::NotFound("profile");
}

HttpReply Ok(const Json& body) {
    return {.body = body.dump()};
}

} // namespace Zorbel::Service
