#pragma once

#include "service/api/ChangeLists.h"

namespace Zorbel::Service {

/// The brushings of each profile and the streaks that they make. A brushing counts for the day on the child's own
/// clock.
class Brushings {
public:
    Brushings(const Context& context, Router& router, ChangeLists& changes);

    /// A reply gives at most this many brushings, the oldest first: the client asks again after the last one. Together
    /// with the bound on a brushing, it keeps one reply from holding up everybody else's requests.
    static constexpr std::int64_t kPage = 500;

    /// The profile's brushings in their wire form, in the order of their ids; `limit` of them at most, or all.
    Json OfProfile(Id profile, Id afterId = 0, const std::string& firstDay = {}, std::int64_t limit = -1);

    /// Stores a brushing as an upload does, once however often it is sent, and gives its wire form.
    Json Store(Id account, Id profile, const Fields& body);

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
