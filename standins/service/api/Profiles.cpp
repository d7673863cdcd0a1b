/*
 * Keeps the profiles of an account and answers the calls that create, read, edit and delete them
 * or fetch a picture. Changes made through Create, Edit and Delete are also reported to the change
 * lists, so that both sides of a change stay together. Replies about a profile are built by
 * Describe from the stored row, after any write, so they show what was kept and not what was sent.
 */
#include "service/api/Profiles.h"

#include "service/api/Calendar.h"
#include "service/security/Crypto.h"

namespace Zorbel::Service {
namespace {

// Only Create falls back to this; Edit reads the goal from the body with no default.
constexpr std::int64_t kDefaultGoalSeconds = 120;
// The game takes twenty letters, each with a hyphen and a blank after it.
constexpr std::size_t kLongestName = 60;

} // namespace

Profiles::Profiles(const Context& context, Router& router, ChangeLists& changes)
    : context_(context), database_(context.database), changes_(changes) {
    constexpr auto kProfile = "/v3/accounts/{account}/profiles/{profile}/";
    router.Add(Access::Account, "POST", "/v4/accounts/{account}/profiles/",
               [this](const Call& call) { return Ok(Describe(Create(call.account, call.body))); });
    router.Add(Access::Account, "GET", kProfile, [this](const Call& call) { return Ok(Describe(call.profile)); });
    router.Add(Access::Account, "PUT", kProfile, std::bind_front(&Profiles::Edit, this));
    router.Add(Access::Account, "DELETE", kProfile, std::bind_front(&Profiles::Delete, this));
    router.Add(Access::Anyone, "GET", "/v2/accounts/picture/{id}/{a}/{b}/{file}",
               std::bind_front(&Profiles::Picture, this));
}

// Serves both the endpoint and the sign-ups in Logins, whose bodies carry the same fields.
Id Profiles::Create(Id account, const Fields& fields) {
    const auto goal = fields.Has("brushing_goal_time") ? fields.Count("brushing_goal_time") : kDefaultGoalSeconds;
    const Id profile = database_.Insert(
        "INSERT INTO profiles (account, first_name, birthday, goal, updated) VALUES (?, ?, ?, ?, ?)",
        {account, fields.Text("first_name", nullptr, kLongestName), Birthday(fields), goal, context_.Now()});
    changes_.Updated(account, ChangeLists::kProfiles, profile);
    return profile;
}

Json Profiles::Birthday(const Fields& fields) const {
    Json birthday = fields.OptionalText("birthday", IsDate);
    // A day that has begun somewhere on Earth may be a child's first, and 1900 is before every parent's.
    constexpr std::int64_t kAheadOfUtc = 24 * 60 * 60;
    // Dates are compared as text, which follows the calendar because the year comes first. At
    // 20:00 UTC on 1 May the limit lies on 2 May, so "-05-02" of that year passes, being the
    // shorter start of the limit's text, and "-05-03" is refused. A null birthday skips the check.
    if (!birthday.is_null() && (birthday < "1900-01-01" || birthday > Timestamp(context_.Now() + kAheadOfUtc)))
        throw Refusal(400, ErrorId::Malformed, "birthday is not a day of a life");
    return birthday;
}

void Profiles::SetPicture(Id profile, const std::string& image) {
    // The game downloads pictures without a token, so the address itself must be unguessable.
    const std::string path = "/v2/accounts/picture/" + std::to_string(profile) + '/' + RandomHex(8) + '/' +
                             RandomHex(8) + '/' + RandomHex(16) + ".jpg";
    // Path and image change in one statement. Picture looks up the whole path, so the former
    // address finds nothing from then on.
    database_.Run("UPDATE profiles SET picture_path = ?, picture = ? WHERE id = ?", {path, image, profile});
}

// The order by id puts the owner first, because Describe calls the lowest id of the account the
// owner.
Json Profiles::OfAccount(Id account) {
    Json profiles = Json::array();
    for (const Json& row : database_.Run("SELECT id FROM profiles WHERE account = ? ORDER BY id", {account}))
        profiles.push_back(Describe(row["id"]));
    return profiles;
}

// The profile must exist, or value() throws. Ownership is worked out on each read and not stored:
// of profiles 4, 7 and 9 the owner is 4, and once 4 is deleted it is 7.
Json Profiles::Describe(Id profile) {
    const Json row = database_
                         .First("SELECT *, (SELECT min(id) FROM profiles WHERE account = this.account) AS owner "
                                "FROM profiles AS this WHERE id = ?",
                                {profile})
                         .value();
    const Json& picturePath = row["picture_path"];
    return {
        {"id", profile},
        {"is_owner_profile", row["owner"] == profile},
        {"first_name", row["first_name"]},
        {"picture", picturePath.is_null() ? "" : context_.url() + picturePath.get<std::string>()},
        {"brushing_goal_time", row["goal"]},
        {"updated_at", Timestamp(row["updated"])},
        {"birthday", row["birthday"]},
        {"exact_birthday", !row["birthday"].is_null()},
    };
}

HttpReply Profiles::Edit(const Call& call) {
    // A device that never learned the birthday sends null, which must not erase it.
    database_.Run(
        "UPDATE profiles SET first_name = ?, birthday = ifnull(?, birthday), goal = ?, updated = ? WHERE id = ?",
        {call.body.Text("first_name", nullptr, kLongestName), Birthday(call.body),
         call.body.Count("brushing_goal_time"), context_.Now(), call.profile});
    changes_.Updated(call.account, ChangeLists::kProfiles, call.profile);
    // Read back from the row, so a birthday that was sent as null shows as the one that was kept.
    return Ok(Describe(call.profile));
}

HttpReply Profiles::Delete(const Call& call) {
    // The router has matched this profile to the account, so a count of one means that it is the
    // last.
    if (OfAccount(call.account).size() == 1)
        throw Refusal(409, ErrorId::Forbidden, "An account keeps at least one profile");
    // The brushings are looked up through the profile, so their ids are collected and reported
    // before its row is deleted. The game progress is reported under the profile's id whether or
    // not a document was ever stored.
    for (const Json& brushing : database_.Run("SELECT id FROM brushings WHERE profile = ?", {call.profile}))
        changes_.Deleted(call.account, ChangeLists::kBrushings, brushing["id"]);
    changes_.Deleted(call.account, ChangeLists::kGames, call.profile);
    changes_.Deleted(call.account, ChangeLists::kProfiles, call.profile);
    database_.Run("DELETE FROM profiles WHERE id = ?", {call.profile});
    return Ok();
}

HttpReply Profiles::Picture(const Call& call) {
    // Compares the full request path with the stored one; the parts captured by the route's
    // placeholders are not used.
    const auto row = database_.First("SELECT picture FROM profiles WHERE picture_path = ?", {call.request.path});
    if (!row)
        throw Refusal::NotFound("picture");
    const std::string image = row->at("picture");
    // The type is read from the image's first bytes, since the path ends in ".jpg" for a PNG too.
    // Whatever lacks the PNG mark is sent as JPEG.
    return {.body = image, .contentType = image.starts_with("\x89PNG") ? "image/png" : "image/jpeg"};
}

} // namespace Zorbel::Service
