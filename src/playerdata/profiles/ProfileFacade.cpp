/*
 * Offers the profile operations behind one interface and wires them into the container. Operations
 * that return a stream run through Work, which ties the manager's stream to the account; the list
 * and the current profile come straight from the manager, and brush head reminders go straight to
 * the store. ProfileInstaller also binds the store's profile list by itself, under its own ID.
 */
#include "playerdata/AccountWork.h"
#include "playerdata/Installers.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "playerdata/profiles/ProfileManager.h"

namespace Vantrel {
namespace {

/// Hands the manager's work to the account.
class ProfileFacade : public IProfileFacade {
public:
    ProfileFacade(ProfileManager& manager, ProfileRepository& store, AccountLifetime& account)
        : manager_(manager), store_(store), account_(account) {}

    const ProfileList& Profiles() const override { return manager_.Profiles(); }
    rx::ReactiveProperty<ProfilePtr>& CurrentProfile() override { return manager_.CurrentProfile(); }

    rx::Observable<ProfilePtr> CreateProfile(const ProfileName& firstName, std::optional<QDate> birthdate,
                                             Handedness handedness, Gender gender,
                                             const std::function<void(IProfile&)>& alongside) override {
        // The arguments are captured by copy, because the lambda runs at subscription, when the
        // references passed in may be dead.
        return Work([=, this] { return manager_.CreateProfile(firstName, birthdate, handedness, gender, alongside); });
    }

    rx::Observable<> EditProfile(IProfile& profile, const ProfileName& firstName, std::optional<QDate> birthdate,
                                 int brushingDuration, bool pauseToSpit) override {
        // Only the ID is kept of the profile: the object may be gone by the time the work runs,
        // and the manager looks it up anew.
        return Work([=, this, id = profile.ID()] {
            return manager_.EditProfile(id, firstName, birthdate, brushingDuration, pauseToSpit);
        });
    }

    // Runs at once and not as a stream, so what the store throws reaches the caller directly.
    void StoreSeenOldToothbrush(const IProfile& profile) override { manager_.StoreProfile(profile.ID()); }

    rx::Observable<> DeleteProfile(const IProfile& profile) override {
        return Work([this, id = profile.ID()] { return manager_.DeleteProfile(id); });
    }

    rx::Observable<> Synchronize() override {
        // Both streams are built here, but the second reads the profile IDs only when subscribed
        // to, so a profile that the first adds has its toothbrush synced in the same run.
        return Work([this] { return manager_.SyncProfiles().Then(manager_.SyncProfilesBrushModels()); });
    }

    rx::Observable<> SetToothbrushModel(IProfile& profile, ToothbrushModel model,
                                        const std::function<void()>& alongside) override {
        return Work(
            [this, id = profile.ID(), model, alongside] { return manager_.SetToothBrushModel(id, model, alongside); });
    }

    rx::Observable<> SyncProfilesBrushModels() override {
        return Work([this] { return manager_.SyncProfilesBrushModels(); });
    }

    // The manager's syncs neither send nor fetch reminders.
    std::optional<QDateTime> BrushHeadReminder(const IProfile& profile) const override {
        return store_.BrushHeadReminderOf(profile.ID());
    }
    void StoreBrushHeadReminder(const IProfile& profile, const QDateTime& due) override {
        store_.SetBrushHeadReminder(profile.ID(), due);
    }

private:
    /// What the device cannot store fails the stream, as what the backend refuses does: the caller hears of it.
    template <class Make>
    auto Work(Make make) -> std::invoke_result_t<Make> {
        // Defer holds make back until subscription and turns what it throws into an error of the
        // stream. The conversion gives AccountWork the very type that make returns.
        return AccountWork(account_, std::invoke_result_t<Make>(rx::Defer(std::move(make))));
    }

    // Not owned. The streams from Work reach the manager through this facade, so both must be
    // alive when one is subscribed to.
    ProfileManager& manager_;
    ProfileRepository& store_;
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
            // This pointer points at the list but shares ownership of the store, so whoever holds
            // the list keeps the store alive. The cast is needed because the store gives a const
            // list and the binding is for a plain one.
            return std::const_pointer_cast<ProfileList>(std::shared_ptr<const ProfileList>(store, &store->Profiles()));
        })
        .WithId(Webservices::InjectionID::kProfileList);
}

} // namespace Vantrel
