/*
 * Runs the world map: holds which worlds there are, which is current and what is unlocked, and
 * sends the child on to other scenes. The constructor subscribes to the world list; its arrival
 * sets the current world, unlocks what the stars allow, publishes the list, and then starts the
 * streak requests and the sync. Views read the results through getters and reactive properties and
 * ask for unveiling or navigation through methods. An analytics decorator stands in front, logging
 * three of the calls and passing all of them on. Unlocks go into the shared progress, from which
 * later questions about a world are answered.
 */
#include "worldmap/map/WorldMapController.h"

#include "backend/transport/http/BackendExceptions.h"
#include "core/assets/ContentInstallers.h"
#include "core/assets/GameContent.h"
#include "core/progress/ProgressInstallers.h"
#include "core/scenes/ParentalDashboardPayload.h"
#include "core/scenes/ZorbelNavigation.h"
#include "core/sync/SyncService.h"
#include "core/worlds/WorldListLoader.h"
#include "foundation/preferences/Toggles.h"
#include "platform/rx/Subject.h"
#include "playerdata/brushings/IBrushingFacade.h"
#include "playerdata/profiles/IProfile.h"
#include "rewards/missions/MissionsPayload.h"
#include "rewards/missions/MissionsProgressComputer.h"
#include "worldmap/map/WorldMapAnalyticsEvent.h"
#include "worldmap/masks/ShopMaskMarker.h"

namespace Zorbel::WorldMap {
namespace {

using Event = ZorbelNavigationEvents;
constexpr int kUnknownStreak = Vantrel::IBrushingFacade::kUnknownStreak;

class WorldMapController final : public IWorldMapController {
public:
    WorldMapController(ZorbelNavigationStateMachine& scenes, Vantrel::ProfilePtr profile,
                       ReactiveGameProgress& progress, const IWorldProgressComputer& worldRules,
                       const IWorldListLoader& worldListLoader, const GameContent& content,
                       const Vantrel::TimedBrushingToggle& timedBrushingToggle,
                       const Vantrel::LastWorldToggle& lastWorldToggle, Vantrel::IBrushingFacade& brushings,
                       const Rewards::IMissionsProgressComputer& missionRules, const Rewards::MissionMap& missionMap,
                       ISyncService& syncService, const ShopMaskMarker& shopMasks)
        : scenes_(scenes), profile_(std::move(profile)), progress_(progress), worldRules_(worldRules),
          lastWorld_(content.LastWorld()), lastWorldToggle_(lastWorldToggle), brushings_(brushings),
          missionRules_(missionRules), missionMap_(missionMap), syncService_(syncService), shopMasks_(shopMasks),
          isTimerModeActive_(timedBrushingToggle.Enabled() &&
                             profile_->BrushModel().Value() == Vantrel::ToothbrushModel::None) {
        // Subscribed in the constructor body, when the members are ready, because a list that is
        // already loaded may arrive during the call. An absent or empty list is skipped and leaves
        // the defaults in place.
        worldListLoader.LoadedWorldList().Subscribe(life_, [this](const std::optional<WorldList>& worlds) {
            if (worlds && !worlds->empty())
                OnWorldsLoaded(*worlds);
        });
    }

    const LoadedAssets<IWorldDescriptor>& LoadedWorldList() const override { return loadedWorldList_; }
    int CurrentWorld() const override { return currentWorld_; }
    bool IsTimerModeActive() const override { return isTimerModeActive_; }
    bool IsLastWorldActive() const override { return isLastWorldActive_; }
    bool IsLastWorldUnlocked() const override { return IsWorldUnLocked(lastWorld_); }
    bool IsWorldUnLocked(const IWorldDescriptor& world) const override {
        return worldRules_.HasUnlockedWorld(progress_, world);
    }
    WorldStars WorldStarsCompletion(const IWorldDescriptor& world) const override {
        return worldRules_.ComputeWorldStars(progress_, world);
    }

    void RequestUnveil(const WorldMapItemPtr& item) override {
        // An item in another state neither unlocks nor announces anything. The unlock precedes
        // OnNext, so an observer that asks about the world is answered from the updated progress.
        if (item->worldState != WorldMapItemState::Locked)
            return;
        worldRules_.UnlockWorld(progress_, *item->descriptor);
        worldUnveiled_.OnNext(item);
    }
    rx::Observable<WorldMapItemPtr> WorldUnveiled() const override { return worldUnveiled_; }
    // Sends nothing through worldUnveiled_, so the caller has to show the change itself.
    void RequestLastWorldUnveil() override { worldRules_.UnlockWorld(progress_, lastWorld_); }

    const Flag& HasUnseenMasks() const override { return hasUnseenMasks_; }
    const Flag& HasFirstClaimableMission() const override { return hasFirstClaimableMission_; }
    const rx::ReadOnlyReactiveProperty<int>& ClaimableMissions() const override { return claimableMissions_; }

    void ReturnToHome() override { scenes_.HandleEvent(Event::GoToHome); }
    void GiveUpOnWorlds() override {
        // The bound value tells the home scene why the child is back.
        scenes_.ForceEvent(Event::GoToHome, [](di::Container& home) {
            home.BindValue(true).WithId(Navigation::InjectionID::WorldsUnavailable);
        });
    }
    void GoToToothbrushSelection() override {
        scenes_.HandleEvent(Event::GoToParentalDashboard,
                            ParentalDashboardPayload(profile_, ZorbelNavigationScenes::WorldMap));
    }
    void GoToMissions() override {
        // Before the worlds have loaded, the payload carries an empty list and a streak of 0;
        // after a failed request the streak is kUnknownStreak.
        scenes_.HandleEvent(Event::GoToMissions,
                            Rewards::MissionsPayload({.worlds = loadedWorldList_.Value().value_or(WorldList()),
                                                      .showTooltips = hasFirstClaimableMission_.Value(),
                                                      .streakCount = streakCount_,
                                                      .longestStreak = longestStreak_}));
    }
    void GoToShop() override { scenes_.HandleEvent(Event::GoToShop); }
    void GoToPhotoBooth() override { scenes_.HandleEvent(Event::GoToShopPhotobooth); }
    void GoToTimedBrushing() override { scenes_.HandleEvent(Event::GoToTimedBrushing); }
    void GoToLastWorld() override { scenes_.HandleEvent(Event::GoToBrushingRandomizer); }

private:
    void OnWorldsLoaded(const WorldList& worlds) {
        // Must be worked out before UnlockWorldsWithStars, which takes it as the world to leave
        // locked.
        currentWorld_ = worldRules_.LastUnlockedPosition(progress_, worlds).worldIndex;
        // Needs both the toggle and the last level of the loaded worlds. Whether the last world is
        // unlocked is a separate question, answered by IsLastWorldUnlocked.
        isLastWorldActive_ = lastWorldToggle_.Enabled() && worldRules_.HasCompletedLastLevel(progress_, worlds);
        // The current world stays locked for now, so that the child sees it open.
        worldRules_.UnlockWorldsWithStars(progress_, worlds, currentWorld_);
        // Setting the list wakes its observers, so the current world, the last-world flag and the
        // unlocks have to be in place first.
        loadedWorldList_.Set(worlds);
        RequestStreaks(worlds);
        SyncAndMarkShopMasks();
    }

    void RequestStreaks(const WorldList& worlds) {
        // A failed request becomes kUnknownStreak, so the missions are counted in that case too.
        // The lambda copies the list, as the answer may come after OnWorldsLoaded has returned.
        brushings_.CurrentStreakForProfile(*profile_)
            .Catch([] { return rx::Return(kUnknownStreak); })
            .Subscribe(life_, [this, worlds](int streak) { CountMissions(worlds, streak); });
        // This number is just handed on to the missions scene, so an error is dropped and leaves
        // it at 0.
        brushings_.LongestStreakForProfile(*profile_).CatchIgnore().Subscribe(
            life_, [this](int streak) { longestStreak_ = streak; });
    }

    void CountMissions(const WorldList& worlds, int streak) {
        streakCount_ = streak;
        hasFirstClaimableMission_.Set(missionRules_.HasFirstClaimableMission(progress_, missionMap_, worlds, streak));
        const auto missions = missionRules_.GetCurrentMissionsProgression(progress_, missionMap_, worlds, streak);
        // Counts the missions for which IsCompleted holds: true, false, true gives 2.
        claimableMissions_.Set(
            static_cast<int>(std::ranges::count_if(missions, &Rewards::MissionCompletion::IsCompleted)));
    }

    void SyncAndMarkShopMasks() {
        // An unreachable network is turned into a value, so the marking still runs offline.
        // Another error ends the chain quietly, and hasUnseenMasks_ keeps its value. Select yields
        // the marking as an observable of its own, which Switch flattens to the bool that the
        // subscriber gets.
        syncService_.SyncAll()
            .Catch<Vantrel::NetworkUnreachableException>([] { return rx::Return(); })
            .CatchIgnore()
            .Select([this] { return shopMasks_.MarkForCurrentProfile(); })
            .Switch()
            .Subscribe(life_, [this](bool hasNews) { hasUnseenMasks_.Set(hasNews); });
    }

    ZorbelNavigationStateMachine& scenes_;
    Vantrel::ProfilePtr profile_;
    ReactiveGameProgress& progress_;
    const IWorldProgressComputer& worldRules_;
    // Refers to the descriptor that the game content gave out in the constructor, so that
    // descriptor must outlive the controller.
    const IWorldDescriptor& lastWorld_;
    const Vantrel::LastWorldToggle& lastWorldToggle_;
    Vantrel::IBrushingFacade& brushings_;
    const Rewards::IMissionsProgressComputer& missionRules_;
    const Rewards::MissionMap& missionMap_;
    ISyncService& syncService_;
    const ShopMaskMarker& shopMasks_;

    // Declared after profile_, which its initializer reads because the constructor parameter has
    // been moved from by then. It is fixed for the life of the controller: a toothbrush chosen
    // later does not change it.
    const bool isTimerModeActive_;
    // An index into the loaded list, meaningful once that list is published; 0 until then.
    int currentWorld_ = 0;
    bool isLastWorldActive_ = false;
    /// None until the backend has told it. Only a failed request makes it unknown, which sends the child to the
    /// internet.
    int streakCount_ = 0;
    int longestStreak_ = 0;
    rx::ReactiveProperty<std::optional<WorldList>> loadedWorldList_;
    rx::ReactiveProperty<bool> hasUnseenMasks_;
    rx::ReactiveProperty<bool> hasFirstClaimableMission_;
    rx::ReactiveProperty<int> claimableMissions_;
    rx::Subject<WorldMapItemPtr> worldUnveiled_;
    // The last member, so it is destroyed first and can end the subscriptions that capture this
    // before the properties they write to are gone.
    rx::Lifetime life_;
};

class WorldMapAnalyticsDecorator final : public IWorldMapController {
public:
    WorldMapAnalyticsDecorator(IWorldMapController& map, WorldMapEventLogger& logger) : map_(map), logger_(logger) {}

    void RequestUnveil(const WorldMapItemPtr& item) override {
        // Repeats the controller's own test before the call, so a request that unlocks nothing
        // leaves no event.
        if (item->worldState == WorldMapItemState::Locked)
            logger_.LogEventWithSuffix(WorldMapAnalyticsEvent::ScreenEngagement_UnlockWorld, item->descriptor->Id());
        map_.RequestUnveil(item);
    }
    void GoToTimedBrushing() override {
        logger_.LogEvent(WorldMapAnalyticsEvent::ScreenEngagement_GoToTimedBrushing);
        map_.GoToTimedBrushing();
    }
    void GoToLastWorld() override {
        logger_.LogEvent(WorldMapAnalyticsEvent::ScreenEngagement_GoToLastWorld);
        map_.GoToLastWorld();
    }

    const LoadedAssets<IWorldDescriptor>& LoadedWorldList() const override { return map_.LoadedWorldList(); }
    int CurrentWorld() const override { return map_.CurrentWorld(); }
    bool IsTimerModeActive() const override { return map_.IsTimerModeActive(); }
    bool IsLastWorldActive() const override { return map_.IsLastWorldActive(); }
    bool IsLastWorldUnlocked() const override { return map_.IsLastWorldUnlocked(); }
    bool IsWorldUnLocked(const IWorldDescriptor& world) const override { return map_.IsWorldUnLocked(world); }
    WorldStars WorldStarsCompletion(const IWorldDescriptor& world) const override {
        return map_.WorldStarsCompletion(world);
    }
    // Hands out the controller's own stream, so an unveiling requested through this decorator
    // arrives there too.
    rx::Observable<WorldMapItemPtr> WorldUnveiled() const override { return map_.WorldUnveiled(); }
    void RequestLastWorldUnveil() override { map_.RequestLastWorldUnveil(); }
    const Flag& HasUnseenMasks() const override { return map_.HasUnseenMasks(); }
    const Flag& HasFirstClaimableMission() const override { return map_.HasFirstClaimableMission(); }
    const rx::ReadOnlyReactiveProperty<int>& ClaimableMissions() const override { return map_.ClaimableMissions(); }
    void ReturnToHome() override { map_.ReturnToHome(); }
    void GiveUpOnWorlds() override { map_.GiveUpOnWorlds(); }
    void GoToToothbrushSelection() override { map_.GoToToothbrushSelection(); }
    void GoToMissions() override { map_.GoToMissions(); }
    void GoToShop() override { map_.GoToShop(); }
    void GoToPhotoBooth() override { map_.GoToPhotoBooth(); }

private:
    IWorldMapController& map_;
    WorldMapEventLogger& logger_;
};

} // namespace

void WorldMapControllerInstaller(di::Container& container) {
    WorldListInstaller(container);
    MaskLoaderInstaller(container);
    Rewards::MissionRulesInstaller(container);
    container.Bind<ShopMaskMarker>();
    container.Bind<WorldMapController>().As<IWorldMapController>();
    // From here on, whoever asks the container for IWorldMapController gets the logging decorator,
    // with the controller bound above inside it.
    container.Decorate<IWorldMapController, WorldMapAnalyticsDecorator>();
}

} // namespace Zorbel::WorldMap
