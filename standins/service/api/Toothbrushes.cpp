/*
 * Keeps each profile's toothbrush in a database row and serves it through four endpoints that need
 * an account's access token. Setting the model creates the row with a random serial and MAC
 * address, and the brush head requests must name both in their path. Every handler answers with
 * what it reads back from the database.
 */
#include "service/api/Toothbrushes.h"

#include "service/api/Calendar.h"
#include "service/security/Crypto.h"

namespace Zorbel::Service {

Toothbrushes::Toothbrushes(const Context& context, Router& router) : database_(context.database) {
    constexpr auto kModel = "/v2/toothbrushes/accounts/{account}/profiles/{profile}/";
    constexpr auto kHead = "/v4/accounts/{account}/profiles/{profile}/brushhead/{serial}/{mac}/";
    // The router keeps these callbacks, which hold `this`, so this object must stay in place while
    // requests are handled.
    router.Add(Access::Account, "GET", kModel, [this](const Call& call) { return Ok(OfProfile(call.profile)); });
    router.Add(Access::Account, "PUT", kModel, std::bind_front(&Toothbrushes::SetModel, this));
    router.Add(Access::Account, "GET", kHead, std::bind_front(&Toothbrushes::Head, this));
    router.Add(Access::Account, "POST", kHead, std::bind_front(&Toothbrushes::SetHead, this));
}

Json Toothbrushes::OfProfile(Id profile) {
    return database_.Run("SELECT CAST(profile AS TEXT) AS profile_id, name, sync, mac_address, serial FROM "
                         "toothbrushes WHERE profile = ?",
                         {profile});
}

HttpReply Toothbrushes::SetModel(const Call& call) {
    // The serial and address drawn here count only for a new row: on conflict just name and sync
    // change, so brush head paths stay valid.
    database_.Run(
        "INSERT INTO toothbrushes (profile, name, sync, serial, mac_address) VALUES (?, ?, ?, ?, ?) "
        "ON CONFLICT DO UPDATE SET name = excluded.name, sync = excluded.sync",
        {call.profile, call.body.Text("name"), call.body.Text("sync", IsDateTime), RandomHex(16), RandomHex(12)});
    return Ok(OfProfile(call.profile).front());
}

HttpReply Toothbrushes::SetHead(const Call& call) {
    database_.Run("UPDATE toothbrushes SET first_used = ? WHERE profile = ?",
                  {call.body.Text("first_used", IsTimestamp), call.profile});
    return Head(call); // Which refuses, and so undoes, the change to another toothbrush than the path's.
}

HttpReply Toothbrushes::Head(const Call& call) {
    // A toothbrush whose head has no first use yet is not found either, just like a wrong serial
    // or address.
    const auto head = database_.First("SELECT first_used FROM toothbrushes WHERE profile = ? AND serial = ? AND "
                                      "mac_address = ? AND first_used NOT NULL",
                                      {call.profile, call.path.Text("serial"), call.path.Text("mac")});
    if (!head)
        throw Refusal::NotFound("brush head");
    return Ok(*head);
}

} // namespace Zorbel::Service
