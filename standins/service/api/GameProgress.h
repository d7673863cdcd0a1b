#pragma once

#include "service/api/ChangeLists.h"

namespace Zorbel::Service {

/// One opaque document a profile. The last upload wins, and comes back unchanged: merging is the game's work.
class GameProgress {
public:
    GameProgress(const Context& context, Router& router, ChangeLists& changes);

    /// Takes "data", "data_version" and "last_modified", and gives what was stored.
    Json Store(Id account, Id profile, const Fields& fields);
    /// Null when the profile has no document.
    Json OfProfile(Id profile);

private:
    Database& database_;
    ChangeLists& changes_;
};

} // namespace Zorbel::Service
