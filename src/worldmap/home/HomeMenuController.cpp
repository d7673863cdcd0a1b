/*
 * Decides where the home buttons lead and logs the taps. Play and the dashboard first ask the
 * backend: `BeginWaiting` raises the waiting flag, the reply or its failure ends in `Leave`, and
 * `Leave` lowers the flag and changes the scene. The other buttons act at once. A change of scene
 * state drops a request that is still open. The installer wraps the controller in a decorator, so
 * a tap passes through the logging before it reaches the logic.
 */
#include "worldmap/home/HomeMenuController.h"

#include "backend/session/IAccountFacade.h"
#include "core/progress/ProgressInstallers.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "core/scenes/ZorbelNavigation.h"
#include "foundation/camera/Camera.h"
#include "foundation/preferences/Toggles.h"
#include "platform/engine/time/Clock.h"
#include "platform/host/Gallery.h"
#include "platform/host/Permissions.h"
#include "playerdata/profiles/BrushState.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "rewards/daily/DailyStreak.h"
#include "ui/errors/StorageFullNotice.h"
#include "worldmap/home/HomeAnalyticsEvent.h"
#include "worldmap/masks/ShopMaskMarker.h"

namespace Zorbel::Home {
namespace {

using enum ZorbelNavigationEvents;
using enum HomeAnalyticsEvent;
using Flag = rx::ReadOnlyReactiveProperty<bool>;

// All profiles are judged against the same `now`. Without profiles the answer is false.
bool AnyToothbrushIsOld(const Vantrel::ProfileList& profiles, const QDateTime& now) {
    return std::ranges::any_of(profiles, [&](const Vantrel::ProfilePtr& profile) {
        return Vantrel::CheckProfileBrushSate(*profile, false, now) == Vantrel::BrushState::Old;
    });
}

class HomeMenuController final : public IHomeMenuController {
public:
    // Old toothbrushes are judged once, here, and not again while the controller lives. Unseen
    // masks follow the marker and count as false until it has spoken.
    HomeMenuController(ZorbelNavigationStateMachine& scenes, host::IGallery& gallery, Vantrel::IAccountFacade& account,
                       IReactiveGameProgressRepository& progressRepository,
                       const Vantrel::DailyRewardToggle& dailyRewardToggle, const Vantrel::IProfileFacade& profiles,
                       const WorldMap::ShopMaskMarker& shopMasks, const engine::Clock& clock,
                       StorageFullNotice& storage)
        : scenes_(scenes), gallery_(gallery), account_(account), progressRepository_(progressRepository),
          storage_(storage), dailyRewardToggle_(dailyRewardToggle),
          hasUnseenMasks_(shopMasks.MarkForCurrentProfile(), false),
          hasOldToothbrush_(AnyToothbrushIsOld(profiles.Profiles(), clock.Now())) {
        // The scene lingers behind the clouds. A reply in that time would use up the day's reward without showing it.
        leaving_ = scenes.CurrentState().Skip(1).Subscribe([this] { request_.Dispose(); });
    }

    void OnPlayClicked() override {
        if (!BeginWaiting())
            return;
        // One reply is enough. A failed request still leads to the map, only without counting the
        // day.
        request_ = account_.LatestConnection().First().Subscribe(
            [this](const QDateTime& latestConnection) { ComputeDailyReward(latestConnection); },
            [this] { Leave(GoToWorldMap); });
    }

    void OnParentalDashboardClicked() override {
        if (!BeginWaiting())
            return;
        const auto open = [this] { Leave(GoToParentalDashboard); };
        // Reply and failure share one step: the dashboard opens even if the account could not be
        // refreshed.
        request_ = account_.DownloadAccount().First().Subscribe(open, open);
    }

    void OnShopPhotoBoothClicked() override { scenes_.HandleEvent(GoToShopPhotobooth); }
    void OnGalleryClicked() override { gallery_.OpenGallery(); }
    void OnTutorialClicked() override { scenes_.HandleEvent(GoToTutorial); }

    const Flag& ParentalConsentGiven() const override { return account_.ParentalConsentGiven(); }
    const Flag& HasUnseenMasks() const override { return hasUnseenMasks_; }
    const Flag& HasOldToothbrush() const override { return hasOldToothbrush_; }
    const Flag& IsWaiting() const override { return isWaiting_; }

private:
    // Returns false while an earlier request is open, and the caller must then do nothing. After
    // true, the caller has to see to it that `Leave` is reached on success and on failure, or both
    // buttons stay dead.
    bool BeginWaiting() {
        if (isWaiting_.Value())
            return false;
        isWaiting_.Set(true);
        return true;
    }

    void ComputeDailyReward(const QDateTime& latestConnection) {
        auto& progress = progressRepository_.Fetch();
        // Read before the day is counted, since the counting gets the same `progress` and may
        // change the streak.
        const bool isFirst = progress.longestConnectionStreak.Value() == 0;
        // Stays empty if the day could not be kept, which is how the check below learns of it.
        std::optional<Rewards::DailyStreak> streak;
        // A day that could not be kept is neither shown nor counted: the family hears why, and the next Play counts it.
        storage_.Keeps(nullptr, FamilyChange::CountTheDay, [&] {
            // The day is counted with the reward switched off too; the toggle is merely passed
            // along.
            streak =
                Rewards::DailyRewardComputer::CountTheDay(progress, latestConnection, dailyRewardToggle_.Enabled());
        });
        // With the reward on, a streak of 3 goes on to the daily reward, while a streak of 0 or
        // none at all goes straight to the map. With the reward off, it is the map whatever the
        // streak.
        if (!dailyRewardToggle_.Enabled() || !streak || streak->streak == 0)
            return Leave(GoToWorldMap);
        Leave(GoToDailyReward, Rewards::DailyRewardPayload(*streak, isFirst));
    }

    // `bindings` carries what the next scene needs, such as the reward's payload; by default there
    // is nothing to hand over.
    void Leave(ZorbelNavigationEvents event, di::Installer bindings = {}) {
        isWaiting_.Set(false);
        scenes_.ForceEvent(event, std::move(bindings));
    }

    ZorbelNavigationStateMachine& scenes_;
    host::IGallery& gallery_;
    Vantrel::IAccountFacade& account_;
    IReactiveGameProgressRepository& progressRepository_;
    StorageFullNotice& storage_;
    const Vantrel::DailyRewardToggle& dailyRewardToggle_;
    rx::DerivedProperty<bool> hasUnseenMasks_;
    rx::ReactiveProperty<bool> hasOldToothbrush_;
    rx::ReactiveProperty<bool> isWaiting_;
    // One slot serves both Play and the dashboard, because `BeginWaiting` admits one request at a
    // time.
    rx::Subscription request_;
    // Skips the state at the time of subscribing, so that only a later change counts as leaving.
    // Declared last, it is destroyed first, while the `request_` that its callback disposes of
    // still exists.
    rx::Subscription leaving_;
};

// Logs a tap, then passes it on, in that order because the wrapped call may leave the scene. It
// records taps and not outcomes. The properties are those of the wrapped controller, so observers
// see no difference.
class HomeMenuAnalyticsDecorator final : public IHomeMenuController {
public:
    HomeMenuAnalyticsDecorator(IHomeMenuController& controller, Vantrel::ICameraPermission& cameraPermission,
                               const host::IPermissions& permissions, HomeEventLogger& logger)
        : controller_(controller), cameraPermission_(cameraPermission), permissions_(permissions), logger_(logger) {}

    void OnPlayClicked() override {
        logger_.LogEvent(ScreenEngagement_GoToWorldMap);
        controller_.OnPlayClicked();
    }
    void OnShopPhotoBoothClicked() override {
        // Without both permissions the tap is not logged as a visit to the photo booth, but it is
        // passed on all the same.
        if (cameraPermission_.IsCameraPermissionGranted() && permissions_.IsGranted(host::Permission::Gallery))
            logger_.LogEvent(ScreenEngagement_GoToShopPhotobooth);
        controller_.OnShopPhotoBoothClicked();
    }
    void OnParentalDashboardClicked() override {
        // The consent is read as it stands before the refresh that this tap sets off.
        logger_.LogEvent(ParentalConsentGiven().Value() ? ScreenEngagement_GoToParentalDashboard
                                                        : ScreenEngagement_ActionNeeded);
        controller_.OnParentalDashboardClicked();
    }
    void OnGalleryClicked() override {
        logger_.LogEvent(ScreenEngagement_GoToGallery);
        controller_.OnGalleryClicked();
    }
    void OnTutorialClicked() override {
        logger_.LogEvent(ScreenEngagement_GoToInteractiveTutorial);
        controller_.OnTutorialClicked();
    }

    const Flag& ParentalConsentGiven() const override { return controller_.ParentalConsentGiven(); }
    const Flag& HasUnseenMasks() const override { return controller_.HasUnseenMasks(); }
    const Flag& HasOldToothbrush() const override { return controller_.HasOldToothbrush(); }
    const Flag& IsWaiting() const override { return controller_.IsWaiting(); }

private:
    IHomeMenuController& controller_;
    Vantrel::ICameraPermission& cameraPermission_;
    const host::IPermissions& permissions_;
    HomeEventLogger& logger_;
};

} // namespace

// The decoration must follow the binding that it wraps. The `HomeEventLogger` that the decorator
// needs is not bound here: the scene does that.
void HomeMenuInstaller(di::Container& container) {
    MaskLoaderInstaller(container);
    container.Bind<WorldMap::ShopMaskMarker>();
    container.Bind<HomeMenuController>().As<IHomeMenuController>();
    container.Decorate<IHomeMenuController, HomeMenuAnalyticsDecorator>();
}

} // namespace Zorbel::Home
