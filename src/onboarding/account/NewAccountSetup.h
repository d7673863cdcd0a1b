#pragma once

#include "platform/rx/Observable.h"

#include <QString>
#include <memory>

namespace di {
class Container;
}
namespace Vantrel {
class IAccountConnectionService;
class IAccountFacade;
class INotificationScheduler;
class IPersistentKeyValueStorage;
class IProfile;
} // namespace Vantrel
namespace Zorbel {
class BrushReplacementNotificationScheduler;
class IReactiveGameProgressRepository;
class IReleaseNoteController;
} // namespace Zorbel

namespace Zorbel::Onboarding {

class OnboardingControllerState;
struct SignUpRequest;

/// Gives an account that has just been made what the earlier screens recorded. A sign-up that gets no answer may have
/// made its account all the same; a login into that account later in the onboarding, also after a restart, then sets
/// it up instead.
class NewAccountSetup {
public:
    /// Takes back a sign-up that got no answer before the last restart, and what was entered for it unless the family
    /// has entered it again.
    NewAccountSetup(OnboardingControllerState& state, Vantrel::IAccountConnectionService& connection,
                    IReactiveGameProgressRepository& progress, IReleaseNoteController& releaseNotes,
                    BrushReplacementNotificationScheduler& brushReplacement,
                    Vantrel::INotificationScheduler& notifications, Vantrel::IPersistentKeyValueStorage& prefs);

    /// Sets up the account that `creation` makes, once it is there. Fails as `creation` does.
    rx::Observable<> Create(const rx::Observable<std::shared_ptr<Vantrel::IAccountFacade>>& creation,
                            SignUpRequest request);
    /// Whether a request for this identifier with this code got no answer, so that the code may be spent already.
    bool MayHaveMade(const QString& identifier, const QString& code) const;
    /// Right after a login: when it is into the account that an unanswered sign-up made, as it made it, sets that up.
    void FinishAfterLogin();

private:
    bool MadeByUnansweredSignUp() const;
    /// What an unanswered sign-up needs, in the preferences, until a login or another sign-up finishes it.
    void Keep();
    void Restore();
    void Forget();
    void Apply(Vantrel::IProfile& child, bool birthdaySent);
    void SaveReminders();

    OnboardingControllerState& state_;
    Vantrel::IAccountConnectionService& connection_;
    IReactiveGameProgressRepository& progress_;
    IReleaseNoteController& releaseNotes_;
    BrushReplacementNotificationScheduler& brushReplacement_;
    Vantrel::INotificationScheduler& notifications_;
    Vantrel::IPersistentKeyValueStorage& prefs_;
};

/// Binds it, and what it needs beyond the scene's container.
void NewAccountSetupInstaller(di::Container& container);

} // namespace Zorbel::Onboarding
