#pragma once

#include "platform/data/Fields.h"
#include "playerdata/profiles/ReactiveProfile.h"

namespace Vantrel {

struct BackendAccount;

/// A profile as the backend sends it.
struct BackendProfile {
    qint64 id = 0;
    bool is_owner_profile = false;
    QString first_name;
    QString picture;
    int brushing_goal_time = 0;
    QString updated_at;
    QString birthday;
    bool exact_birthday = false;
    DATA_FIELDS(id, is_owner_profile, first_name, picture, brushing_goal_time, updated_at, birthday, exact_birthday)

    /// Leaves `lastUpdate` unset when it cannot be read.
    ProfileValues AsValues() const;
};

/// Nothing unless the text is the address of a backend picture.
std::optional<BackendPictureURI> ToPictureURI(const QString& address);

/// The profiles that come with a login.
std::vector<ProfileValues> ExtractBackendProfiles(const BackendAccount& account);

} // namespace Vantrel
