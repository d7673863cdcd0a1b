#pragma once

#include <QString>
#include <span>

namespace Vantrel {

enum class HttpMethod { GET, POST, PUT, DELETE };

/// What a copy of a change would do again, were the backend to do it twice.
enum class ChangeKind {
    Stores,    ///< Makes, edits or deletes a record.
    Sends,     ///< Sends an SMS or an e-mail, whose code or link a later one may replace.
    Spends,    ///< Spends a code, a link or a temporary password, which works once.
    Refreshes, ///< Spends the refresh token for a new pair.
};

/// Who sends a change again when no usable reply came.
enum class Repeater {
    Sender, ///< The request sender, once, at once.
    Caller, ///< The caller, which knows how often: the tokens send a refresh up to five times.
};

/// One request that changes something on the backend, or sends or spends something.
///
/// When no usable reply comes (a cut, a reply held past the time-out, a page that is not the backend's), whether it
/// was done is not known. It is then sent again, with the key that it carried: the backend does a request once per
/// key and answers each copy as it answered the first, however late the first arrives. Only once a copy is answered,
/// or all are unanswered, does the caller hear of it; in the latter case with `OutcomeUnknownException`, and a later
/// send of the same request carries the same key until one is answered.
struct Change {
    HttpMethod method;
    /// The endpoint's pattern, as built, without its query.
    const char* endpoint;
    ChangeKind kind;
    /// What it does, as the family would say it.
    const char* what;
    Repeater repeater = Repeater::Sender;
};

/// Every change that the game sends. Every POST, PUT and DELETE must be here; a GET only if it is a change.
std::span<const Change> Changes();

/// The change of that method and endpoint pattern; null for a GET that changes nothing. Throws `std::logic_error`
/// for any other request that is missing, so that a new one cannot go out without saying what a lost reply means.
const Change* ChangeOf(HttpMethod method, const QString& endpoint);

} // namespace Vantrel
