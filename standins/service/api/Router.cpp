#include "service/api/Router.h"

#include "service/api/Tokens.h"
#include "service/security/Credentials.h"

#include <ranges>

namespace Zorbel::Service {
namespace {

std::vector<std::string> Segments(std::string_view path) {
    std::vector<std::string> segments;
    for (const auto segment : std::views::split(path, '/'))
        segments.emplace_back(segment.begin(), segment.end());
    return segments;
}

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

} // namespace

Router::Router(Database& database, const Credentials& credentials, Tokens& tokens)
    : database_(database), credentials_(credentials), tokens_(tokens) {}

void Router::Add(Access access, std::string method, std::string_view pattern, Action action) {
    routes_.push_back({access, std::move(method), Segments(pattern), std::move(action)});
}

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
    if (route.access >= Access::Client)
        CheckSignature(call.request);
    HttpReply reply;
    database_.Transact([&] {
        if (route.access >= Access::Account)
            CheckOwnership(call);
        call.query = Fields::OfQuery(call.request.query);
        call.body = Fields::OfBody(call.request.body);
        reply = route.action(call);
    });
    return reply;
}

void Router::CheckSignature(const HttpRequest& request) const {
    const std::string url = "http://" + request.Header("host") + request.target;
    if (!credentials_.Accepts(request.Header("x-client-id"), request.Header("x-client-sig"), url))
        throw Refusal(401, ErrorId::Forbidden, "Unknown client or wrong signature");
}

void Router::CheckOwnership(Call& call) {
    call.account = tokens_.Authenticate(call.request.Header("x-access-token"));
    if (call.path.Has("account") && call.path.Integer("account") != call.account)
        throw Refusal(403, ErrorId::Forbidden, "The token is not of this account");
    if (!call.path.Has("profile"))
        return;
    call.profile = call.path.Integer("profile");
    if (!database_.First("SELECT id FROM profiles WHERE id = ? AND account = ?", {call.profile, call.account}))
        throw Refusal::NotFound("profile");
}

HttpReply Ok(const Json& body) {
    return {.body = body.dump()};
}

} // namespace Zorbel::Service
