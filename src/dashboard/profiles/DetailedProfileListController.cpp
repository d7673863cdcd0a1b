/*
 * Turns what the detailed list asks for into dashboard events and profile edits, with a decorator
 * in front that logs requests on their way. Creating the controller also starts a sync and begins
 * to watch the profiles, those present and those added later, for a change of their old-brush
 * flag. The installer binds the controller first and then wraps it, so whoever asks for the
 * interface gets the decorator.
 */
#include "backend/transport/account/AccountLifetime.h"
#include "core/sync/SyncService.h"
#include "dashboard/profiles/IDetailedProfileListController.h"
#include "playerdata/profiles/IProfileFacade.h"

namespace Zorbel::Dashboard {
namespace {

using enum ParentalDashboardAnalyticsEvent;
using Vantrel::IProfile;
using Vantrel::ProfilePtr;

class DetailedProfileListScreenController final
    : public ParentalDashboardScreenController<IDetailedProfileListController> {
public:
    DetailedProfileListScreenController(DashboardStateMachine& machine, Vantrel::IProfileFacade& profiles,
                                        ISyncService& sync, Vantrel::AccountLifetime& account)
        : ParentalDashboardScreenController(machine), profiles_(profiles) {
        // The subscription belongs to the account's lifetime and not to `life_`, so leaving the
        // screen does not cancel the sync. CatchIgnore drops its error, and nothing here waits for
        // the result.
        account.Add(sync.SyncAll().CatchIgnore().Subscribe([] {}));
        // The loop covers the profiles that are already there; ObserveAdd covers those that a sync
        // or a creation brings later.
        for (const ProfilePtr& profile : profiles.Profiles())
            RememberSeenBrush(profile);
        profiles.Profiles().ObserveAdd().Subscribe(life_,
                                                   [this](const auto& added) { RememberSeenBrush(added.value); });
    }

    rx::Observable<> EditProfile(IProfile& profile, int brushingDuration, bool pauseToSpit) override {
        // The facade takes the whole profile, so the name and birthday are read from it and handed
        // back unchanged beside the two new settings.
        return profiles_.EditProfile(profile, Vantrel::ProfileName(profile.Name().Value()), profile.Birthday().Value(),
                                     brushingDuration, pauseToSpit);
    }

    void RequestBackToHome() override { RequestPreviousScreen(); }
    void RequestProfileCreationScreen() override { Send(Event::CreateProfile); }
    void RequestBetaTestScreen() override { Send(Event::GoToBetaTest); }
    void RequestRemindersScreen() override { Send(Event::GoToReminders); }
    void RequestDetailsScreen(const ProfilePtr& profile) override { Send(Event::EditProfile, Handover{profile}); }
    void RequestToothbrushDetail(const ProfilePtr& profile) override {
        Send(Event::GoToToothbrushDetail, Handover{profile});
    }
    void RequestSummaryScreen(const QDateTime& brushingDate, const ProfilePtr& profile) override {
        Send(Event::Next, Handover{.profile = profile, .brushingDate = brushingDate});
    }

private:
    /// A card that shows an old brush marks it as seen, which must outlast this run of the app.
    void RememberSeenBrush(const ProfilePtr& profile) {
        // A reactive property replays its current value to a new subscriber. Skipping that one
        // means that only a later change is stored, not the state that was just loaded.
        profile->SeenOldToothbrush().Skip(1).Subscribe(life_,
                                                       [this, profile] { profiles_.StoreSeenOldToothbrush(*profile); });
    }

    Vantrel::IProfileFacade& profiles_;
    // Ends the subscriptions made above along with the controller, since their lambdas capture
    // `this`.
    rx::Lifetime life_;
};

class DetailedProfileListScreenAnalyticsDecorator final
    : public ScreenAnalyticsDecorator<IDetailedProfileListController> {
public:
    using ScreenAnalyticsDecorator::ScreenAnalyticsDecorator;

    rx::Observable<> EditProfile(IProfile& profile, int brushingDuration, bool pauseToSpit) override {
        // Logged before the edit is tried, so the event is sent even when the edit then fails.
        logger_.LogEvent(ScreenEngagement_EditProfile, {{"Brush_Duration", brushingDuration},
                                                        {"Pause_To_Spit", QString(pauseToSpit ? "True" : "False")}});
        return controller_.EditProfile(profile, brushingDuration, pauseToSpit);
    }

    void RequestBackToHome() override { Logged(ScreenEngagement_GoBackToHome).RequestBackToHome(); }
    void RequestProfileCreationScreen() override {
        Logged(ScreenEngagement_GoToProfileCreation).RequestProfileCreationScreen();
    }
    // The one request that is passed on without an event.
    void RequestBetaTestScreen() override { controller_.RequestBetaTestScreen(); }
    void RequestRemindersScreen() override { Logged(ScreenEngagement_GoToReminders).RequestRemindersScreen(); }
    void RequestDetailsScreen(const ProfilePtr& profile) override {
        Logged(ScreenEngagement_GoToProfileEdition).RequestDetailsScreen(profile);
    }
    void RequestToothbrushDetail(const ProfilePtr& profile) override {
        Logged(ScreenEngagement_GoToToothbrushDetail).RequestToothbrushDetail(profile);
    }
    void RequestSummaryScreen(const QDateTime& brushingDate, const ProfilePtr& profile) override {
        Logged(ScreenEngagement_GoToCheckup).RequestSummaryScreen(brushingDate, profile);
    }
};

} // namespace

void DetailedProfileListControllerInstaller(di::Container& container) {
    container.Bind<DetailedProfileListScreenController>().As<IDetailedProfileListController>();
    container.Decorate<IDetailedProfileListController, DetailedProfileListScreenAnalyticsDecorator>();
}

} // namespace Zorbel::Dashboard
