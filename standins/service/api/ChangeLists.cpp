/*
 * Records which items of an account's lists changed, and tells a device what is new since the
 * versions it names. The services report changes through Updated and Deleted, and the route
 * answers for the lists named in the query.
 */
#include "service/api/ChangeLists.h"

namespace Zorbel::Service {

ChangeLists::ChangeLists(const Context& context, Router& router) : database_(context.database) {
    router.Add(Access::Account, "GET", "/v1/account/{account}/synchronize/", [this](const Call& call) {
        Json reply;
        for (const List& list : {kProfiles, kBrushings, kGames}) {
            if (call.query.Has(list.name))
                reply[list.name] = Since(call.account, list, call.query.Integer(list.name));
        }
        // Nothing was added, so the query named no list.
        if (reply.empty())
            throw Refusal::Malformed("version");
        return Ok(reply);
    });
}

void ChangeLists::Record(Id account, const List& list, Id item, bool deleted) {
    database_.Run("REPLACE INTO changes (account, list, item, deleted) VALUES (?, ?, ?, ?)",
                  {account, list.name, item, deleted});
}

Json ChangeLists::Since(Id account, const List& list, std::int64_t version) {
    // Starts at the caller's version, which comes back when nothing changed. From 7, with changes
    // 8 and 10, the reply says 10.
    Json reply{{"version", version}, {list.updatedMember, Json::array()}, {list.deletedMember, Json::array()}};
    for (const Json& change :
         database_.Run("SELECT * FROM changes WHERE account = ? AND list = ? AND version > ? ORDER BY version",
                       {account, list.name, version})) {
        reply["version"] = change["version"];
        reply[change["deleted"] == 1 ? list.deletedMember : list.updatedMember].push_back(change["item"]);
    }
    return reply;
}

} // namespace Zorbel::Service
