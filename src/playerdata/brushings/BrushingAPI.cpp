/*
 * Turns calls about brushings and streaks into HTTP requests, and the replies into the program's
 * own types. The structs at the top mirror bodies and parameters. Both public downloads go through
 * the private `Download`, which adds the date filter; the one by `afterBrushingID` also joins
 * pages. An exception thrown while a reply is converted reaches the subscriber as an error of the
 * stream.
 */
#include "playerdata/brushings/BrushingAPI.h"

#include "backend/transport/dates/BackendDateParser.h"
#include "playerdata/recording/DateTimeComputer.h"

namespace Vantrel {
namespace {

using enum HttpMethod;

constexpr char kUploadPath[] = "/v1/accounts/@accountID/profiles/@profileID/brushings/";
// Already holds a query, so whatever is added to it starts with `&`.
constexpr char kDownloadPath[] = "/v2/accounts/@accountID/profiles/@profileID/brushings/?pd=true";
// Has no account id, unlike the other paths, so its request is built without `ProfileRequest`. The
// names after `@` match the fields of `BrushingStreakParam`.
constexpr char kStreaksPath[] = "/v1/rewards/streaks/profile/list/@profileID/?start=@start&end=@end";
// The backend gives at most this many brushings a reply, the oldest first; a full one may have more after it.
constexpr std::size_t kBrushingsAPage = 500;
constexpr char kLongestStreakPath[] = "/v1/stats/accounts/@accountID/profiles/@profileID/stats/streaks/longest/";

struct BrushingCreationData {
    QString datetime;
    qint64 duration;
    qint64 goal_duration;
    QString game;
    QString app_version;
    data::Json processed_data;
    int coverage; ///< Percent.
    QString serial;
    QString mac_address;
    DATA_FIELDS(datetime, duration, goal_duration, game, app_version, processed_data, coverage, serial, mac_address)
};

struct BackendBrushing {
    qint64 id = 0;
    QString idempotency_key;
    QString datetime;
    QString game;
    int duration = 0;
    int goal_duration = 0;
    QString app_version;
    data::Json processed_data = data::Json::object();
    DATA_FIELDS(id, idempotency_key, datetime, game, duration, goal_duration, app_version, processed_data)
};

// Answers an upload as well as a download; the upload reads only the first element.
struct BackendBrushingResponse {
    std::vector<BackendBrushing> brushings;
    DATA_FIELDS(brushings)
};

struct SyncResult {
    SyncUpdatedBrushings brushings;
    DATA_FIELDS(brushings)
};

struct BrushingStreakParam {
    qint64 profileID;
    QString start;
    QString end;
    DATA_FIELDS(profileID, start, end)
};

struct BrushingStreakDay {
    QString date;
    DATA_FIELDS(date)
};

struct BrushingStreakList {
    std::vector<BrushingStreakDay> streaks_date;
    DATA_FIELDS(streaks_date)
};

struct BrushingStreakResponse {
    BrushingStreakList brushing;
    DATA_FIELDS(brushing)
};

struct LongestStreakResponse {
    int streak_length = 0;
    DATA_FIELDS(streak_length)
};

QUuid ParseKey(const QString& text) {
    const QUuid key = QUuid::fromString(text);
    // `fromString` gives the null GUID for text it cannot read, but also for a null GUID that was
    // really sent. Comparing with the null GUID's own text tells the two apart. The throw fails
    // the whole reply, not just the one brushing.
    if (key.isNull() && text != key.toString(QUuid::WithoutBraces))
        throw data::JsonError("A brushing's idempotency key is not a GUID");
    return key;
}

ProcessedBrushing AsProcessedBrushing(const BackendBrushing& brushing) {
    // Unreadable text gives an invalid date-time and no exception. A brushing with the backend id
    // 42 then gets the id -42 and the first day of year 1 as its time.
    const QDateTime timestamp = QDateTime::fromString(brushing.datetime, Qt::ISODateWithMs);
    // Undated brushings get keys of their own, below every date's, so that none replaces another.
    return {.id = timestamp.isValid() ? DateTimeComputer::DateTimeToUnix(timestamp) : -brushing.id,
            .remoteID = brushing.id,
            .idempotencyKey = ParseKey(brushing.idempotency_key),
            .duration = brushing.duration,
            .goalDuration = brushing.goal_duration,
            .game = brushing.game,
            .timestamp = timestamp.isValid() ? timestamp : QDate(1, 1, 1).startOfDay(Qt::UTC),
            .appVersion = brushing.app_version,
            .data = brushing.processed_data};
}

} // namespace

rx::Observable<qint64> BrushingAPI::SendBrushing(const ProcessedBrushing& newBrushing, float coverage, qint64 profileID,
                                                 ToothbrushModel toothbrushModel) const {
    // The cast cuts off the fraction: a coverage of 0.876 is sent as 87.
    const BrushingCreationData body{.datetime = BackendDateParser::ToBackendTimestampString(newBrushing.timestamp),
                                    .duration = newBrushing.duration,
                                    .goal_duration = newBrushing.goalDuration,
                                    .game = newBrushing.game,
                                    .app_version = newBrushing.appVersion,
                                    .processed_data = newBrushing.data,
                                    .coverage = static_cast<int>(coverage * 100.f),
                                    .serial = ToBackendString(toothbrushModel),
                                    .mac_address = ToBackendString(toothbrushModel)};
    return Fetch<BackendBrushingResponse>(ProfileRequest(POST, kUploadPath, profileID).WithBody(body))
        .Select([](const BackendBrushingResponse& reply) {
            // `front` on an empty vector is undefined, so such a reply has to become an error
            // first.
            if (reply.brushings.empty())
                throw data::JsonError("The reply to an upload holds no brushing");
            return reply.brushings.front().id;
        });
}

rx::Observable<SyncUpdatedBrushings> BrushingAPI::Sync(qint64 version) const {
    return ChangesSince<SyncResult>("brushings", version).Select([](const SyncResult& result) {
        return result.brushings;
    });
}

rx::Observable<BrushingAPI::Brushings> BrushingAPI::DownloadBrushings(qint64 profileID,
                                                                      const std::vector<qint64>& brushingIDs,
                                                                      std::optional<QDate> beginDate) const {
    QString selection;
    // Ids 4 and 9 give `&brushings=4&brushings=9`. An empty list adds no filter at all. Only one
    // request is made, so a full reply is not followed up.
    for (const qint64 id : brushingIDs)
        selection += "&brushings=" + QString::number(id);
    return Download(profileID, selection, beginDate);
}

rx::Observable<BrushingAPI::Brushings> BrushingAPI::DownloadBrushings(qint64 profileID, qint64 afterBrushingID,
                                                                      std::optional<QDate> beginDate) const {
    // Asks for another page only after a full one: 1200 brushings take three requests, of 500, 500
    // and 200. With exactly 1000 the third reply is empty and ends it. The subscriber gets one
    // joined vector at the end, or just the error if a page fails.
    return Download(profileID, "&after_id=" + QString::number(afterBrushingID), beginDate)
        .SelectMany([this, profileID, beginDate](Brushings page) -> rx::Observable<Brushings> {
            if (page.size() < kBrushingsAPage)
                return rx::Return(std::move(page));
            // Relies on the backend's order: the last brushing must have the page's highest id, or
            // the next request would repeat or miss some.
            const qint64 last = page.back().remoteID;
            return DownloadBrushings(profileID, last, beginDate).Select([page](Brushings rest) {
                // Putting the earlier page in front keeps the whole oldest first at every level of
                // the recursion.
                rest.insert(rest.begin(), page.begin(), page.end());
                return rest;
            });
        });
}

rx::Observable<BrushingAPI::Brushings> BrushingAPI::Download(qint64 profileID, QString selection,
                                                             std::optional<QDate> beginDate) const {
    if (beginDate)
        selection += "&begin_date=" + BackendDateParser::ToBackendDateString(*beginDate);
    return Fetch<BackendBrushingResponse>(ProfileRequest(GET, kDownloadPath + selection, profileID))
        .Select([](const BackendBrushingResponse& reply) {
            Brushings brushings;
            std::ranges::transform(reply.brushings, std::back_inserter(brushings), AsProcessedBrushing);
            return brushings;
        });
}

rx::Observable<std::vector<QDate>> BrushingAPI::StreaksForProfile(qint64 profileID, QDate today) const {
    const BrushingStreakParam span{profileID, "2000-01-01", BackendDateParser::ToBackendDateString(today)};
    return Fetch<BrushingStreakResponse>(Request::Build(GET, kStreaksPath).WithPathParams(span))
        .Select([](const BrushingStreakResponse& reply) {
            // Keeps the reply's order; `CurrentStreak` in the manager needs the latest day last.
            std::vector<QDate> days;
            for (const BrushingStreakDay& day : reply.brushing.streaks_date)
                days.push_back(BackendDateParser::ParseBackendDate(day.date));
            return days;
        });
}

rx::Observable<int> BrushingAPI::LongestStreakForProfile(qint64 profileID) const {
    // A "not found" error passes through here; the manager turns it into 0.
    return Fetch<LongestStreakResponse>(ProfileRequest(GET, kLongestStreakPath, profileID))
        .Select([](const LongestStreakResponse& reply) { return reply.streak_length; });
}

} // namespace Vantrel
