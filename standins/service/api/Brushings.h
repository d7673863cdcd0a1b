#pragma once

#include "service/api/ChangeLists.h"

namespace Zorbel::Service {

/// The brushings of each profile and the streaks that they make. A brushing counts for the day on the child's own
/// clock.
class Brushings {
public:
    Brushings(const Context& context, Router& router, ChangeLists& changes);

    /// The profile's brushings in their wire form, in the order of their ids.
    Json OfProfile(Id profile, Id afterId = 0, const std::string& firstDay = {});

private:
    HttpReply Upload(const Call& call);
    HttpReply Download(const Call& call);
    HttpReply StreakDays(const Call& call);
    HttpReply LongestStreak(const Call& call);

    const Context& context_;
    Database& database_;
    ChangeLists& changes_;
};

} // namespace Zorbel::Service
