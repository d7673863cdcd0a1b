/*
 * Turns operations on an account's profiles, toothbrushes and brush heads into backend requests,
 * and the replies into values. A typical method fills a path with the account's ID and, where
 * needed, the profile's, adds a body, and uses Fetch when the reply matters or Send when it does
 * not. Replies that describe a profile pass through Checked before their values go out, and brush
 * head replies through FirstUse; what these throw reaches the subscriber as an error of the
 * stream.
 */
#include "playerdata/profiles/ProfileAPI.h"

#include "backend/transport/account/BackendAccount.h"
#include "backend/transport/dates/BackendDateParser.h"
#include "playerdata/profiles/BackendProfile.h"

namespace Vantrel {
namespace {

using enum HttpMethod;

// The version differs between endpoints, even between creating a profile and reading one, so it
// cannot be copied from a neighbouring path. WithPathParams has to supply a value for each @ name.
constexpr char kAccountPath[] = "/v3/accounts/@accountID/";
constexpr char kProfilesPath[] = "/v4/accounts/@accountID/profiles/";
constexpr char kProfilePath[] = "/v3/accounts/@accountID/profiles/@profileID/";
constexpr char kToothbrushPath[] = "/v2/toothbrushes/accounts/@accountID/profiles/@profileID/";
constexpr char kBrushHeadPath[] = "/v4/accounts/@accountID/profiles/@profileID/brushhead/@serialNumber/@macAddress/";

struct ProfileCreationData {
    QString firstName;
    QString gender;
    QString handedness;
    std::optional<QString> birthday;

    // Written out by hand: the keys differ from the member names, and an absent birthday leaves
    // out its key.
    void Fields(auto& field) {
        field("first_name", firstName);
        field("gender", gender);
        field("survey_handedness", handedness);
        if (birthday)
            field("birthday", birthday);
    }
};

// HasUnsentEdit in ProfileManager compares just these three values between device and backend. A
// field added here has to be compared there too, or an unsent edit of it would go unnoticed.
struct ProfileEditionData {
    QString first_name;
    std::optional<QString> birthday;
    int brushing_goal_time;
    DATA_FIELDS(first_name, birthday, brushing_goal_time)
};

// All four members are strings and the body is filled by position, so a changed order would still
// compile and send values under the wrong keys.
struct BrushEditionData {
    QString tb_model;
    QString name;
    QString sync;
    QString color;
    DATA_FIELDS(tb_model, name, sync, color)
};

/// Both sent and received.
struct ProfileBrushHead {
    QString first_used;
    DATA_FIELDS(first_used)
};

struct SyncResult {
    SyncUpdatedProfiles profiles;
    DATA_FIELDS(profiles)
};

/// A reply about another profile, or about one that cannot exist, would add a child whom the account does not have.
const BackendProfile& Checked(const BackendProfile& reply, std::optional<qint64> askedFor = std::nullopt) {
    // With askedFor 7, a reply about 7 passes and one about 8 throws; without askedFor, an ID
    // above zero is enough.
    if (reply.id <= 0 || (askedFor && reply.id != *askedFor))
        throw data::JsonError("The reply is not about the profile that was asked for");
    return reply;
}

/// Dated by the backend, as it is the version that this device has seen; a reply without a date leaves it to the
/// device.
ProfileValues CreatedValues(const BackendProfile& reply) {
    // There is no ID to compare with: a creation learns it from this reply, and a listed profile
    // brings its own.
    Checked(reply);
    return ProfileValues{.id = reply.id,
                         .name = reply.first_name,
                         .pictureUri = ToPictureURI(reply.picture),
                         .lastUpdate =
                             BackendDateParser::TryParseBackendTimestamp(reply.updated_at).value_or(QDateTime()),
                         .birthday = BackendDateParser::TryParseBackendDate(reply.birthday)};
}

// Unlike the update date in CreatedValues, a date that cannot be read is an error here.
// ProfileManager::UpdateBrushHead passes a DateFormatException on and swallows other errors.
QDateTime FirstUse(const ProfileBrushHead& head) {
    return BackendDateParser::ParseBackendTimestamp(head.first_used);
}

} // namespace

rx::Observable<ProfileValues> ProfileAPI::CreateProfile(const ProfileName& firstName, std::optional<QDate> birthdate,
                                                        Handedness handedness, Gender gender) const {
    const ProfileCreationData body{firstName.ToString(), ToBackendString(gender), ToBackendString(handedness),
                                   BackendDateParser::ToBackendBirthdayString(birthdate)};
    const auto request = Request::Build(POST, kProfilesPath).WithPathParams(AccountParam{AccountID()}).WithBody(body);
    // The result is built from the reply alone, so the handedness and gender that were sent are
    // not in it.
    return Fetch<BackendProfile>(request).Select(&CreatedValues);
}

rx::Observable<std::vector<ProfileValues>> ProfileAPI::FetchAccountProfiles() const {
    const Request request = Request::Build(GET, kAccountPath).WithPathParams(AccountParam{AccountID()});
    // One profile that cannot be parsed, or whose ID is not above zero, fails the whole list.
    // FindCreatedProfile answers such a failure with the error of the creation it was looking
    // into.
    return Fetch<BackendAccount>(request).Select([](const BackendAccount& account) {
        std::vector<ProfileValues> children;
        for (const data::Json& profile : account.profiles)
            children.push_back(CreatedValues(data::FromJson<BackendProfile>(profile)));
        return children;
    });
}

rx::Observable<ProfileValues> ProfileAPI::FetchProfile(qint64 profileID) const {
    const auto request = ProfileRequest(GET, kProfilePath, profileID);
    return Fetch<BackendProfile>(request).Select([profileID](const BackendProfile& reply) {
        // The date is set again below by the strict parser, so an unreadable one fails the fetch.
        // HasUnsentEdit weighs it against the date last seen and that of the local edit.
        ProfileValues values = Checked(reply, profileID).AsValues();
        values.lastUpdate = BackendDateParser::ParseBackendTimestamp(reply.updated_at); // A sync cannot do without.
        return values;
    });
}

rx::Observable<> ProfileAPI::EditProfile(qint64 profileID, const ProfileName& firstName, std::optional<QDate> birthdate,
                                         int brushingDuration) const {
    // The pauseToSpit setting has no place in this body: ProfileManager::EditProfile writes it to
    // the store only.
    const ProfileEditionData body{firstName.ToString(), BackendDateParser::ToBackendBirthdayString(birthdate),
                                  brushingDuration};
    return Send(ProfileRequest(PUT, kProfilePath, profileID).WithBody(body));
}

rx::Observable<> ProfileAPI::DeleteProfile(qint64 profileID) const {
    return Send(ProfileRequest(DELETE, kProfilePath, profileID));
}

rx::Observable<SyncUpdatedProfiles> ProfileAPI::Sync(qint64 version) const {
    // On an error the stream is empty, and ProfileManager::SyncProfiles puts a default
    // SyncUpdatedProfiles in its place, so the rest of the sync still runs.
    return ChangesSince<SyncResult>("profiles", version)
        .Select([](const SyncResult& result) { return result.profiles; })
        .CatchIgnore();
}

rx::Observable<std::vector<ProfileBrushModel>> ProfileAPI::FetchProfileBrushModel(qint64 profileID) const {
    using List = std::vector<ProfileBrushModel>;
    // Not found becomes an empty list, on which the manager sends the device's own choice. Other
    // errors stay errors and make it leave the profile alone; as an empty list, a passing failure
    // would put the device's choice over the backend's.
    return IfNotFound(Fetch<List>(ProfileRequest(GET, kToothbrushPath, profileID)), rx::Return(List()));
}

rx::Observable<ProfileBrushModel> ProfileAPI::SetProfileBrushModel(qint64 profileID, ToothbrushModel model,
                                                                   const QString& update) const {
    // The enum name is the form that the manager requires of an entry before adopting it. The sync
    // text of the reply is what it later compares to tell whether another device has chosen since.
    const BrushEditionData body{ToBackendModel(model), data::EnumName(model), update, GetColor(model)};
    return Fetch<ProfileBrushModel>(ProfileRequest(PUT, kToothbrushPath, profileID).WithBody(body));
}

rx::Observable<QDateTime> ProfileAPI::SetBrushHead(qint64 profileID, const ProfileBrushModel& brushModel,
                                                   const QDateTime& date) const {
    const ProfileBrushHead body{BackendDateParser::ToBackendTimestampString(date)};
    // The date given out is the one in the reply, and the manager stores it over its own.
    return Fetch<ProfileBrushHead>(BrushHeadRequest(POST, profileID, brushModel).WithBody(body)).Select(&FirstUse);
}

rx::Observable<QDateTime> ProfileAPI::GetBrushHead(qint64 profileID, const ProfileBrushModel& brushModel,
                                                   const QDateTime& now) const {
    // SetBrushHead is called before the lookup is answered, but is meant only to build the
    // fallback stream. That holds as long as a request goes out on subscription and not before.
    return IfNotFound(Fetch<ProfileBrushHead>(BrushHeadRequest(GET, profileID, brushModel)).Select(&FirstUse),
                      SetBrushHead(profileID, brushModel, now));
}

// The head is addressed through the serial and MAC address of its toothbrush, so brushModel must
// carry both. The manager passes entries that came from the backend, not ones made from a
// ToothbrushModel.
Request::Builder ProfileAPI::BrushHeadRequest(HttpMethod method, qint64 profileID,
                                              const ProfileBrushModel& brushModel) const {
    return Request::Build(method, kBrushHeadPath)
        .WithPathParams(
            AccountProfileBrushHeadParam{AccountID(), profileID, brushModel.serial, brushModel.mac_address});
}

} // namespace Vantrel
