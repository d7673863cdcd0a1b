/*
 * Small helpers for ages and for finding profiles in a list.
 */
#include "playerdata/profiles/IProfile.h"

namespace Vantrel {

int AgeOn(QDate birthday, QDate day) {
    // Born on 10 May 2015, on 3 March 2020: the birthday is still to come, so 2020 - 2015 - 1 = 4.
    const bool birthdayToCome = std::pair(day.month(), day.day()) < std::pair(birthday.month(), birthday.day());
    return std::max(day.year() - birthday.year() - (birthdayToCome ? 1 : 0), 0);
}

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
