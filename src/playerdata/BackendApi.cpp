/*
 * Merges lists of profile ids and builds requests for one profile.
 */
#include "playerdata/BackendApi.h"

namespace Vantrel {

std::vector<qint64> SyncUpdatedProfiles::UpdatedAnd(const std::vector<qint64>& known) const {
    std::vector<qint64> ids;
    for (const auto* source : {&updated_profile_ids, &known}) {
        for (const qint64 id : *source) {
            // Drops repeats within a list too: updated {3, 5}, known {5, 7, 8} and deleted {7}
            // give {3, 5, 8}.
            if (!std::ranges::count(ids, id) && !std::ranges::count(deleted_profile_ids, id))
                ids.push_back(id);
        }
    }
    return ids;
}

Request::Builder BackendApi::ProfileRequest(HttpMethod method, const QString& endpoint, qint64 profileID) const {
    return Request::Build(method, endpoint).WithPathParams(AccountProfileParam{accountID_, profileID});
}

} // namespace Vantrel
