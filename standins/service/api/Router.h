#pragma once

#include "service/api/Call.h"

namespace Zorbel::Service {

class Credentials;
class Tokens;

/// What a caller must prove. Each level includes those before it.
enum class Access {
    Anyone, ///< Links and downloads, whose address is all there is.
    Client, ///< A signature of the game.
    Account ///< An access token, whose account owns the `{account}` and `{profile}` of the path.
};

/// Finds a request's endpoint, makes every access check, and runs the endpoint in one transaction.
///
/// A request that carries an "idempotency-key" is done once: a copy of it with the same key, from the same client, is
/// answered for a day with what the first was answered, without doing it again and whatever has changed since, such as
/// the account that it deleted or the token that it spent. Only what was done is kept so; a refusal changed nothing,
/// and a copy of it is tried afresh.
class Router {
public:
    using Action = std::function<HttpReply(const Call&)>;

    Router(const Context& context, const Credentials& credentials, Tokens& tokens);

    /// A `{name}` in the pattern takes one segment of the path.
    void Add(Access access, std::string method, std::string_view pattern, Action action);

    HttpReply Handle(const HttpRequest& request);

    /// The method and pattern of every endpoint, in the order they were added.
    std::vector<Endpoint> Endpoints() const;

private:
    struct Route {
        Access access;
        std::string method;
        std::vector<std::string> pattern;
        Action action;
    };

    HttpReply Run(const Route& route, Call call);
    void CheckSignature(const HttpRequest& request) const;
    void CheckOwnership(Call& call);
    std::optional<HttpReply> EarlierAnswer(const HttpRequest& request) const;
    void KeepAnswer(const HttpRequest& request, const HttpReply& reply);

    const Context& context_;
    Database& database_;
    const Credentials& credentials_;
    Tokens& tokens_;
    std::vector<Route> routes_;
};

/// A 200 reply. Even an endpoint with nothing to say answers "{}": the game takes a 204 for no result at all.
HttpReply Ok(const Json& body = Json::object());

} // namespace Zorbel::Service
