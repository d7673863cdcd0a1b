/*
 * Keeps one progress document a profile as serialised JSON, with a POST to store it and a GET to
 * read it back on the same path. Both use the profile that the router has already matched to the
 * account, so neither checks it again.
 */
#include "service/api/GameProgress.h"

namespace Zorbel::Service {

GameProgress::GameProgress(const Context& context, Router& router, ChangeLists& changes)
    : database_(context.database), changes_(changes) {
    constexpr auto kProgress = "/v1/accounts/{account}/profiles/{profile}/client_game_progress/";
    router.Add(Access::Account, "POST", kProgress,
               [this](const Call& call) { return Ok(Store(call.account, call.profile, call.body)); });
    router.Add(Access::Account, "GET", kProgress, [this](const Call& call) {
        const Json document = OfProfile(call.profile);
        if (document.is_null())
            throw Refusal::NotFound("game progress");
        return Ok(document);
    });
}

Json GameProgress::Store(Id account, Id profile, const Fields& fields) {
    Json document{{"data", fields.Object("data")},
                  {"data_version", fields.Integer("data_version")},
                  {"last_modified", fields.Integer("last_modified")}};
    database_.Run("REPLACE INTO progress (profile, document) VALUES (?, ?)", {profile, document.dump()});
    // The profile's own id serves as the id of the change, and Profiles::Delete reports the
    // document's end under the same one.
    changes_.Updated(account, ChangeLists::kGames, profile);
    return document;
}

// Null can only mean that there is no row, since Store writes an object every time.
Json GameProgress::OfProfile(Id profile) {
    const auto row = database_.First("SELECT document FROM progress WHERE profile = ?", {profile});
    return row ? Json::parse(row->at("document").get<std::string>()) : Json();
}

} // namespace Zorbel::Service
