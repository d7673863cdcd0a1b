/*
 * Checks the entries of the form that adds a child, creates the child in the logged-in account and
 * sets favourite colours in the game progress. The birthday rules ask the build toggle and the
 * clock at each call, so their answers can change while a form is open.
 */
#include "core/profiles/ProfileControllers.h"

#include "backend/session/IAccountConnectionService.h"
#include "backend/transport/http/BackendExceptions.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "foundation/preferences/Toggles.h"
#include "platform/engine/storage/Storage.h"
#include "platform/engine/time/Clock.h"
#include "playerdata/profiles/IProfileFacade.h"

namespace Zorbel {
namespace {

constexpr int kConsentAge = 14;

} // namespace

bool ProfileCreationController::CheckName(const QString& fieldText) const {
    return Vantrel::ProfileName::IsValid(fieldText);
}

bool ProfileCreationController::CheckBirthday(std::optional<QDate> birthday) const {
    return birthday ? *birthday <= clock_.Now().date() : !appFlavourToggle_.IsChinaBuild();
}

// The limit is inclusive: in a China build, consent is needed through the day before the fifteenth
// birthday.
bool ProfileCreationController::CheckConsentRequired(std::optional<QDate> birthday) const {
    // An unknown birthday counts as the youngest age.
    return appFlavourToggle_.IsChinaBuild() &&
           (!birthday || Vantrel::AgeOn(*birthday, clock_.Now().date()) <= kConsentAge);
}

rx::Observable<Vantrel::ProfilePtr>
ProfileCreationController::CreateProfile(const QString& name, std::optional<QDate> birthday, const QString& color) {
    // An invalid name has thrown by now, before the account is looked at; a missing account comes
    // as an error of the returned observable instead.
    const Vantrel::ProfileName firstName(name);
    const auto profiles = connectionService_.Profiles().Value();
    if (!profiles)
        return rx::Throw<Vantrel::ProfilePtr>(Vantrel::AccountDisconnectedException());
    // The progress keeps what it had when its write is refused, and says so only to the storage.
    return profiles
        ->CreateProfileForChild(firstName, birthday,
                                [this, color](Vantrel::IProfile& child) {
                                    storage_.Whole([&] { progressRepository_.Fetch(child).favoriteColor.Set(color); });
                                })
        .First();
}

// Without an argument, `Fetch` gives the progress of the current profile.
void ProfileColorController::ChangeProfileColor(const QString& color) {
    progressRepository_.Fetch().favoriteColor.Set(color);
}

} // namespace Zorbel
