/*
 * Stores uploaded brushings and answers questions about them: a page of them, chosen ones, the
 * days brushed and the longest run of days. Each row keeps the whole record as JSON text, beside a
 * fingerprint that recognises a repeat and a day that the queries filter and group by. Uploads and
 * seeds both end in Store, which looks for the fingerprint before it inserts and reports a new row
 * to the change lists. Describe turns a row back into its wire form.
 */
#include "service/api/Brushings.h"

#include "service/api/Calendar.h"
#include "service/security/Crypto.h"

#include <set>

namespace Zorbel::Service {
namespace {

// The fixed 4 is the version digit of a random UUID, and the fixed 8 is one of its valid variant
// digits.
std::string RandomGuid() {
    return RandomHex(8) + '-' + RandomHex(4) + "-4" + RandomHex(3) + "-8" + RandomHex(3) + '-' + RandomHex(12);
}

// The id is not part of the stored record, because the database only assigns it when the record is
// inserted.
Json Describe(const Json& row) {
    Json brushing{{"id", row["id"]}};
    brushing.update(Json::parse(row["record"].get<std::string>()));
    return brushing;
}

/// Leaves out the game and the toothbrush: a device that sends a brushing again fills those in afresh.
std::string Fingerprint(const Json& record) {
    // The idempotency key must stay out as well, since Store draws a new one each time and no
    // repeat would ever match. Changing these members or their order changes the digests, and
    // brushings already stored would no longer be recognised.
    return Digest(
        Json::array({record["datetime"], record["duration"], record["goal_duration"], record["processed_data"]})
            .dump());
}

/// A brushing's record of its zones and passes: a few kilobytes, and bounded so that a page of brushings stays small.
Json ProcessedData(const Fields& body) {
    constexpr std::size_t kLongest = 32 * 1024;
    // Absent data becomes an empty object, not null. The limit applies to the data as written out
    // again, so spaces between the members of the upload do not count.
    Json data = body.Has("processed_data") ? body.Object("processed_data") : Json::object();
    if (data.dump().size() > kLongest)
        throw Refusal(413, ErrorId::Malformed, "processed_data is longer than " + std::to_string(kLongest) + " bytes");
    return data;
}

} // namespace

Brushings::Brushings(const Context& context, Router& router, ChangeLists& changes)
    : context_(context), database_(context.database), changes_(changes) {
    // The handlers hold this object's address, so it must stay in place for as long as the router
    // may call them.
    router.Add(Access::Account, "POST", "/v1/accounts/{account}/profiles/{profile}/brushings/",
               std::bind_front(&Brushings::Upload, this));
    router.Add(Access::Account, "GET", "/v2/accounts/{account}/profiles/{profile}/brushings/",
               std::bind_front(&Brushings::Download, this));
    router.Add(Access::Account, "GET", "/v1/rewards/streaks/profile/list/{profile}/",
               std::bind_front(&Brushings::StreakDays, this));
    router.Add(Access::Account, "GET", "/v1/stats/accounts/{account}/profiles/{profile}/stats/streaks/longest/",
               std::bind_front(&Brushings::LongestStreak, this));
}

// Pages continue by id and not by offset, so brushings added in the meantime do not shift them.
// SQLite takes a negative limit as none.
Json Brushings::OfProfile(Id profile, Id afterId, const std::string& firstDay, std::int64_t limit) {
    Json brushings = Json::array();
    for (const Json& row :
         database_.Run("SELECT id, record FROM brushings WHERE profile = ? AND id > ? AND day >= ? ORDER BY id LIMIT ?",
                       {profile, afterId, firstDay, limit}))
        brushings.push_back(Describe(row));
    return brushings;
}

HttpReply Brushings::Upload(const Call& call) {
    return Ok({{"brushings", Json::array({Store(call.account, call.profile, call.body)})}});
}

Json Brushings::Store(Id account, Id profile, const Fields& body) {
    const std::string timestamp = body.Text("datetime", IsTimestamp);
    // Brushings began with the game; a day that has begun somewhere on Earth may hold one.
    constexpr std::int64_t kAheadOfUtc = 24 * 60 * 60;
    // Timestamps have a fixed width with the largest unit first, so comparing them as text
    // compares their dates. At 13:00 UTC on 2021-03-04 the latest day allowed is 2021-03-05, and
    // 2021-03-06 is refused.
    if (timestamp < "2000-01-01" || timestamp.substr(0, 10) > Timestamp(context_.Now() + kAheadOfUtc).substr(0, 10))
        throw Refusal(400, ErrorId::Malformed, "datetime is not a day that has been");
    const Json record{
        {"idempotency_key", RandomGuid()},
        {"datetime", timestamp},
        {"game", body.Text("game")},
        {"duration", body.Count("duration")},
        {"goal_duration", body.Count("goal_duration")},
        {"app_version", body.OptionalText("app_version")},
        {"processed_data", ProcessedData(body)},
        {"coverage", body.Count("coverage")},
    };
    const std::string fingerprint = Fingerprint(record);
    auto row = database_.First("SELECT id, record FROM brushings WHERE profile = ? AND fingerprint = ?",
                               {profile, fingerprint});
    // A repeat changes nothing: the reply holds the record as first stored, with its first key and
    // game, and no device is told of a change.
    if (!row) {
        // The day is cut from the text without converting it to UTC: 2021-03-04T23:30:00-0500
        // counts for March 4, though it is March 5 in UTC.
        row = database_.First(
            "INSERT INTO brushings (profile, fingerprint, day, record) VALUES (?, ?, ?, ?) RETURNING id, record",
            {profile, fingerprint, timestamp.substr(0, timestamp.find('T')), record.dump()});
        changes_.Updated(account, ChangeLists::kBrushings, row->at("id"));
    }
    return Describe(*row);
}

HttpReply Brushings::Download(const Call& call) {
    const Id afterId = call.query.Has("after_id") ? call.query.Integer("after_id") : 0;
    const std::string firstDay = call.query.Has("begin_date") ? call.query.Text("begin_date", IsDate) : "";
    // Read from the raw query, because Fields keeps just one value of a repeated name. The set
    // drops duplicates and puts the reply in the order of the ids.
    std::set<Id> wanted;
    for (const auto& [name, value] : call.request.query) {
        if (name == "brushings")
            wanted.insert(ParseInteger(value));
    }
    if (wanted.empty())
        return Ok({{"brushings", OfProfile(call.profile, afterId, firstDay, kPage)}});
    // As many as the target names, which its bounded length keeps few.
    Json brushings = Json::array();
    for (const Id id : wanted) {
        // The profile is part of the condition, so the id of another profile's brushing finds
        // nothing. Such ids are left out of the reply without a refusal.
        if (const auto row =
                database_.First("SELECT id, record FROM brushings WHERE profile = ? AND id = ? AND id > ? AND day >= ?",
                                {call.profile, id, afterId, firstDay}))
            brushings.push_back(Describe(*row));
    }
    return Ok({{"brushings", brushings}});
}

// Both end days are included, and a day with several brushings appears once.
HttpReply Brushings::StreakDays(const Call& call) {
    const Json days = database_.Run(
        "SELECT DISTINCT day AS date FROM brushings WHERE profile = ? AND day BETWEEN ? AND ? ORDER BY day",
        {call.profile, call.query.Text("start", IsDate), call.query.Text("end", IsDate)});
    return Ok({{"brushing", {{"streaks_date", days}}}});
}

// Brushings on March 1, 2, 3, 5 and 6 have ranks 1 to 5, so the first three days share one
// difference and the last two share another, greater by one: the streak is 3 days. Grouping by day
// comes first, as two brushings on one day would otherwise take two ranks and break the run. Of
// equally long streaks the latest wins.
HttpReply Brushings::LongestStreak(const Call& call) {
    // Within a run of consecutive days, a day's number minus its rank stays the same.
    const auto streak =
        database_.First("SELECT count(*) AS streak_length, min(day) AS streak_start, max(day) AS streak_end FROM ("
                        "  SELECT day, julianday(day) - row_number() OVER (ORDER BY day) AS run"
                        "  FROM brushings WHERE profile = ? GROUP BY day"
                        ") GROUP BY run ORDER BY streak_length DESC, streak_end DESC LIMIT 1",
                        {call.profile});
    // Without brushings there is no run to group, hence no row at all rather than a streak of
    // zero.
    if (!streak)
        throw Refusal::NotFound("streak");
    return Ok(*streak);
}

} // namespace Zorbel::Service
