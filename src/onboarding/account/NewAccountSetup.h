#pragma once

#include "platform/host/Preferences.h"
#include "platform/rx/Observable.h"

#include <QString>
#include <functional>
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
class StorageFullNotice;
} // namespace Zorbel
namespace engine {
class Storage;
}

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
                    Vantrel::INotificationScheduler& notifications, Vantrel::IPersistentKeyValueStorage& prefs,
                    StorageFullNotice& notice, engine::Storage& storage);

    /// What a sign-up stores of the new account beside it, as one change with it.
    using SetUp = std::function<void()>;
    /// Makes the account with `create`, set up as one change with it: the family is told if that is not kept, and
    /// the stream then ends empty. Fails as `create`'s stream does otherwise.
    rx::Observable<>
    Create(const std::function<rx::Observable<std::shared_ptr<Vantrel::IAccountFacade>>(const SetUp&)>& create,
           SignUpRequest request);
    /// Whether a request for this identifier with this code got no answer, so that the code may be spent already.
    bool MayHaveMade(const QString& identifier, const QString& code) const;
    /// Logs in with `login`. When it is into the account that an unanswered sign-up made, as it made it, it sets that
    /// account up as one change with the login, as the sign-up would have: then the family is told if that is not
    /// kept, and the stream ends empty. Fails as `login`'s stream does otherwise.
    rx::Observable<>
    LogIn(const std::function<rx::Observable<std::shared_ptr<Vantrel::IAccountFacade>>(const SetUp&)>& login);

private:
    bool MadeByUnansweredSignUp() const;
    /// What a sign-up that may go unanswered needs, in the preferences, until a login or another sign-up finishes
    /// it. False if the device did not keep it.
    bool Keep(const SignUpRequest& request);
    void Restore();
    void Forget(host::Sync sync = host::Sync::Now);
    void Apply(Vantrel::IProfile& child, bool birthdaySent);
    /// Inside the new account's transaction: throws if any of it is refused.
    void SetUpNewAccount(Vantrel::IProfile& child, bool birthdaySent);
    /// Inside the login's transaction.
    void FinishSignUp();
    void SaveReminders();

    OnboardingControllerState& state_;
    Vantrel::IAccountConnectionService& connection_;
    IReactiveGameProgressRepository& progress_;
    IReleaseNoteController& releaseNotes_;
    BrushReplacementNotificationScheduler& brushReplacement_;
    Vantrel::INotificationScheduler& notifications_;
    Vantrel::IPersistentKeyValueStorage& prefs_;
    StorageFullNotice& notice_;
    engine::Storage& storage_;
};

/// Binds it, and what it needs beyond the scene's container.
void NewAccountSetupInstaller(di::Container& container);

} // namespace Zorbel::Onboarding
