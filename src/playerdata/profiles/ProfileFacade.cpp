#include "playerdata/AccountWork.h"
#include "playerdata/Installers.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "playerdata/profiles/ProfileManager.h"

namespace Vantrel {
namespace {

/// Hands the manager's work to the account.
class ProfileFacade : public IProfileFacade {
public:
    ProfileFacade(ProfileManager& manager, AccountLifetime& account) : manager_(manager), account_(account) {}

    const ProfileList& Profiles() const override { return manager_.Profiles(); }
    rx::ReactiveProperty<ProfilePtr>& CurrentProfile() override { return manager_.CurrentProfile(); }

    rx::Observable<ProfilePtr> CreateProfile(const ProfileName& firstName, std::optional<QDate> birthdate,
                                             Handedness handedness, Gender gender) override {
        return AccountWork(account_, manager_.CreateProfile(firstName, birthdate, handedness, gender));
    }

    rx::Observable<> EditProfile(IProfile& profile, const ProfileName& firstName, std::optional<QDate> birthdate,
                                 int brushingDuration, bool pauseToSpit) override {
        return AccountWork(account_,
                           manager_.EditProfile(profile.ID(), firstName, birthdate, brushingDuration, pauseToSpit));
    }

    void StoreSeenOldToothbrush(const IProfile& profile) override { manager_.StoreProfile(profile.ID()); }

    rx::Observable<> DeleteProfile(const IProfile& profile) override {
        return AccountWork(account_, manager_.DeleteProfile(profile.ID()));
    }

    rx::Observable<> Synchronize() override {
        return AccountWork(account_, manager_.SyncProfiles().Then(manager_.SyncProfilesBrushModels()));
    }

    rx::Observable<> SetToothbrushModel(IProfile& profile, ToothbrushModel model) override {
        return AccountWork(account_, manager_.SetToothBrushModel(profile.ID(), model));
    }

    rx::Observable<> SyncProfilesBrushModels() override {
        return AccountWork(account_, manager_.SyncProfilesBrushModels());
    }

private:
    ProfileManager& manager_;
    AccountLifetime& account_;
};

} // namespace

void ProfileInstaller(di::Container& container) {
    container.Bind<ProfileRepository>();
    container.Bind<ProfileAPI>();
    container.Bind<ProfileManager>();
    container.Bind<ProfileFacade>().As<IProfileFacade>();
    container
        .BindFactory<ProfileList>([](di::Container& account) {
            const auto store = account.ResolveShared<ProfileRepository>();
            return std::const_pointer_cast<ProfileList>(std::shared_ptr<const ProfileList>(store, &store->Profiles()));
        })
        .WithId(Webservices::InjectionID::kProfileList);
}

} // namespace Vantrel
