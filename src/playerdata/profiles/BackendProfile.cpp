/*
 * Turns the profiles in a backend reply into the values the app works with, and replaces what is
 * absent or unreadable instead of failing. A goal of 0 becomes the default duration, for example,
 * and a birthday not marked as exact is dropped.
 */
#include "playerdata/profiles/BackendProfile.h"

#include "backend/transport/account/BackendAccount.h"
#include "backend/transport/dates/BackendDateParser.h"
#include "platform/data/Json.h"

namespace Vantrel {

ProfileValues BackendProfile::AsValues() const {
    return {.id = id,
            .name = first_name,
            .pictureUri = ToPictureURI(picture),
            .isOwner = is_owner_profile,
            .brushingDuration = brushing_goal_time > 0 ? brushing_goal_time : kDefaultBrushingDuration,
            .lastUpdate = BackendDateParser::TryParseBackendTimestamp(updated_at).value_or(QDateTime()),
            .birthday = exact_birthday ? BackendDateParser::TryParseBackendDate(birthday) : std::nullopt};
}

std::optional<BackendPictureURI> ToPictureURI(const QString& address) {
    // BackendPictureURI throws for an address it does not accept. The profile then simply has no
    // picture, and the rest of it is kept.
    try {
        return address.isEmpty() ? std::nullopt : std::optional(BackendPictureURI(QUrl(address)));
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::vector<ProfileValues> ExtractBackendProfiles(const BackendAccount& account) {
    std::vector<ProfileValues> profiles;
    for (const data::Json& profile : account.profiles) {
        // AsValues leaves an unreadable time invalid, so the gap is filled here, for profiles that
        // come with a login.
        ProfileValues& values = profiles.emplace_back(data::FromJson<BackendProfile>(profile).AsValues());
        // Dating it now would make the next sync take it for an edit made on this device.
        if (!values.lastUpdate.isValid())
            values.lastUpdate = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    }
    return profiles;
}

} // namespace Vantrel
