#include "playerdata/profiles/IProfile.h"

namespace Vantrel {

ProfilePtr ProfileFromID(const ProfileList& profiles, qint64 id) {
    const auto found = std::ranges::find(profiles, id, &IProfile::ID);
    return found == profiles.end() ? nullptr : *found;
}

std::vector<qint64> IDsOf(const ProfileList& profiles) {
    std::vector<qint64> ids;
    for (const ProfilePtr& profile : profiles)
        ids.push_back(profile->ID());
    return ids;
}

} // namespace Vantrel
