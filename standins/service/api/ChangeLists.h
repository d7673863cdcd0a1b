#pragma once

#include "service/api/Router.h"

namespace Zorbel::Service {

/// Tells a device which profiles, brushings or games changed since the version that it last saw.
class ChangeLists {
public:
    /// One list and its names on the wire. The items of `kGames` are profile ids.
    struct List {
        const char* name;
        const char* updatedMember;
        const char* deletedMember;
    };
    static constexpr List kProfiles{"profiles", "updated_profile_ids", "deleted_profile_ids"};
    static constexpr List kBrushings{"brushings", "updated_ids", "deleted_ids"};
    static constexpr List kGames{"games", "updated_profile_ids", "deleted_profile_ids"};

    ChangeLists(const Context& context, Router& router);

    void Updated(Id account, const List& list, Id item) { Record(account, list, item, false); }
    void Deleted(Id account, const List& list, Id item) { Record(account, list, item, true); }

private:
    void Record(Id account, const List& list, Id item, bool deleted);
    Json Since(Id account, const List& list, std::int64_t version);

    Database& database_;
};

} // namespace Zorbel::Service
