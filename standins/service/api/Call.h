#pragma once

#include "service/http/Exchange.h"
#include "service/storage/Database.h"

namespace Zorbel::Service {

/// The members of a body, a query or a path. Reading one that is missing or malformed refuses the request.
class Fields {
public:
    using Check = bool (*)(std::string_view);
    /// As long as the longest e-mail address, and short enough to print on a line.
    static constexpr std::size_t kLongestText = 254;

    Fields() = default;
    explicit Fields(Json members) : members_(std::move(members)) {}
    static Fields OfBody(const std::string& body);
    static Fields OfQuery(const std::multimap<std::string, std::string>& query);

    /// Null and the empty text count as absent.
    bool Has(const std::string& name) const;

    /// Refuses a text of more than `longest` characters, or with a control character, with a reply that says so.
    std::string Text(const std::string& name, Check check = nullptr, std::size_t longest = kLongestText) const;
    /// The text, or null when it is absent.
    Json OptionalText(const std::string& name, Check check = nullptr, std::size_t longest = kLongestText) const;
    /// A 32-bit whole number that is not negative.
    std::int64_t Count(const std::string& name) const;
    std::int64_t Integer(const std::string& name) const;
    /// False when absent.
    bool Flag(const std::string& name) const;
    const Json& Object(const std::string& name) const;

private:
    const Json& Member(const std::string& name) const;

    Json members_ = Json::object();
};

/// Holds no control character, so that it may be printed on a terminal.
bool IsPrintable(std::string_view text);

/// Reads a whole number that fills the text, or refuses the request.
std::int64_t ParseInteger(std::string_view text);

/// A request that passed the checks of its route: `account` and `profile` are the caller's own.
struct Call {
    const HttpRequest& request;
    Id account = 0;
    Id profile = 0;
    Fields path{};
    Fields query{};
    Fields body{};
};

/// What every endpoint works with.
struct Context {
    Database& database;
    std::function<Instant()> clock;
    std::function<std::string()> url;

    /// Unix seconds.
    std::int64_t Now() const;
};

} // namespace Zorbel::Service
