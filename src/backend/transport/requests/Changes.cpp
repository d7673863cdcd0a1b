/*
 * Keeps a fixed table of the requests that alter, send or spend something on the backend, and
 * finds a request's row by its method and endpoint pattern. Request's conversion operator does
 * that lookup before it fills the placeholders, so a pattern here must equal the one given to
 * Request::Build letter for letter, placeholder names included. Rows are handed out as pointers
 * into constant data, which stays valid for the whole run.
 */
#include "backend/transport/requests/Changes.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Vantrel {
namespace {

using enum HttpMethod;
using enum ChangeKind;

// Method and pattern together are the key: the phone number endpoint has a GET row that logs in
// and a POST row that signs up.
constexpr std::array kChanges{
    Change{POST, "/v3/accounts/account_no_password/", Sends, "sign up by e-mail"},
    Change{POST, "/v1/accounts/authorization_code/", Sends, "send a login e-mail"},
    Change{POST, "/v1/accounts/validate_code/", Spends, "open a login link"},
    Change{POST, "/v1/accounts/request_token/", Spends, "log in with a link or a temporary password"},
    Change{GET, "/v3/accounts/smscode/", Sends, "send an SMS code"},
    Change{GET, "/v3/accounts/account_with_phone_number/", Spends, "log in with an SMS code"},
    Change{POST, "/v3/accounts/account_with_phone_number/", Spends, "sign up with an SMS code"},
    Change{GET, "/v3/accounts/refresh_token/", Refreshes, "refresh the login", Repeater::Caller},
    Change{DELETE, "/v3/accounts/@accountID/", Stores, "delete the account"},
    Change{POST, "/v4/accounts/@accountID/coppa_email/", Sends, "send the consent e-mail"},
    Change{GET, "/v2/accounts/get_my_data/", Sends, "send the account's data"},
    Change{POST, "/v4/accounts/@accountID/profiles/", Stores, "add a child"},
    Change{PUT, "/v3/accounts/@accountID/profiles/@profileID/", Stores, "edit a child"},
    Change{DELETE, "/v3/accounts/@accountID/profiles/@profileID/", Stores, "delete a child"},
    Change{PUT, "/v2/toothbrushes/accounts/@accountID/profiles/@profileID/", Stores, "choose a toothbrush"},
    Change{POST, "/v4/accounts/@accountID/profiles/@profileID/brushhead/@serialNumber/@macAddress/", Stores,
           "start a brush head"},
    Change{POST, "/v1/accounts/@accountID/profiles/@profileID/client_game_progress/", Stores, "send the progress"},
    Change{POST, "/v1/accounts/@accountID/profiles/@profileID/brushings/", Stores, "send a brushing"},
};

} // namespace

std::span<const Change> Changes() {
    return kChanges;
}

const Change* ChangeOf(HttpMethod method, const QString& endpoint) {
    // Cuts at the first question mark, so "/v2/accounts/get_my_data/?a=1" still finds its row.
    const QString pattern = endpoint.section('?', 0, 0);
    // The comparison is literal: "/v3/accounts/7/" would not match the DELETE row for
    // "@accountID".
    const auto found = std::ranges::find_if(
        kChanges, [&](const Change& change) { return change.method == method && pattern == change.endpoint; });
    if (found != kChanges.end())
        return &*found;
    if (method != GET)
        throw std::logic_error("No outcome is declared for " + pattern.toStdString());
    return nullptr;
}

} // namespace Vantrel
