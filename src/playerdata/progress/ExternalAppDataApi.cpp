/*
 * Carries game progress between `AppData` and the JSON that the backend exchanges. Text to upload
 * is parsed and must be an object before the request is built, so bad content throws at the call
 * itself, not in the stream. Download and upload replies go through one converter, which checks
 * them and dates them in UTC.
 */
#include "playerdata/progress/ExternalAppDataApi.h"

#include "playerdata/recording/DateTimeComputer.h"

namespace Vantrel {
namespace {

constexpr char kProgressPath[] = "/v1/accounts/@accountID/profiles/@profileID/client_game_progress/";

struct ClientGameProgressResult {
    data::Json data = data::Json::object();
    qint64 data_version = 0;
    qint64 last_modified = 0; ///< Unix seconds.
    DATA_FIELDS(data, data_version, last_modified)
};

struct SyncResult {
    SyncUpdatedProfiles games;
    DATA_FIELDS(games)
};

void RequireObject(const data::Json& document) {
    if (!document.is_object())
        throw data::JsonError("Game progress must be a JSON object");
}

ClientGameProgressResult AsResult(const AppData& copy) {
    const data::Json document = data::ParseJson(copy.content.toUtf8());
    RequireObject(document);
    return {document, copy.version, DateTimeComputer::DateTimeToUnix(copy.timestamp)};
}

/// A member that is missing has the value of a new reply; one that is null has lost its value.
template <class T>
T Member(const data::Json& reply, const char* name, const T& otherwise) {
    const auto found = reply.find(name);
    if (found == reply.end())
        return otherwise;
    if (found->is_null())
        throw data::JsonError(std::string("The game progress has no ") + name);
    return data::FromJson<T>(*found);
}

AppData AsAppData(const data::Json& reply) {
    RequireObject(reply);
    // A reply of `{}` gives content "{}", version 0 and the first second of 1970. That time is
    // valid, so `IsEmpty()` is false for it.
    const ClientGameProgressResult result{Member(reply, "data", data::Json::object()),
                                          Member<qint64>(reply, "data_version", 0),
                                          Member<qint64>(reply, "last_modified", 0)};
    RequireObject(result.data);
    return {data::Dump(result.data), result.data_version, QDateTime::fromSecsSinceEpoch(result.last_modified, Qt::UTC)};
}

} // namespace

rx::Observable<AppData> ExternalAppDataApi::DownloadGameProgress(qint64 profileID) const {
    const auto download = Fetch<data::Json>(ProfileRequest(HttpMethod::GET, kProgressPath, profileID));
    // Here the timestamp stays invalid, which is how the manager tells a missing copy from an
    // initial one.
    return IfNotFound(download.Select(&AsAppData), rx::Return(AppData::Empty()));
}

rx::Observable<AppData> ExternalAppDataApi::UploadProgress(const AppData& copy, qint64 profileID) const {
    const auto request = ProfileRequest(HttpMethod::POST, kProgressPath, profileID).WithBody(AsResult(copy));
    return Fetch<data::Json>(request).Select(&AsAppData);
}

rx::Observable<SyncUpdatedProfiles> ExternalAppDataApi::SynchronizeUpdates(qint64 version) const {
    // The default value keeps the stream from ending without one, so the manager still runs
    // `ApplyChanges`, where version 0 leaves the stored sync version as it is.
    return ChangesSince<SyncResult>("games", version).DefaultIfEmpty().Select([](const SyncResult& result) {
        return result.games;
    });
}

} // namespace Vantrel
