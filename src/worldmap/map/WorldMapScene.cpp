/*
 * Builds the map's column of islands and the menu below it. The controller publishes the list of
 * worlds, the generator loads their data and calls back into `MakeIsland`, and its sorted
 * collection then drives `AddWorldIsland`, which puts the view into the scroll view. Loading ends
 * when the column reaches a computed count, or when a time limit sends the child home. In timer
 * mode an extra island stands at the foot, which shifts the world islands up by one slot.
 */
#include "core/analytics/AnalyticsBindings.h"
#include "core/assets/GameContent.h"
#include "core/popups/PopupFactory.h"
#include "core/scenes/ZorbelNavigation.h"
#include "core/variants/Flavours.h"
#include "platform/engine/time/FrameLoop.h"
#include "platform/engine/time/Random.h"
#include "ui/scrolling/ScrollView.h"
#include "ui/tooltips/Tooltips.h"
#include "worldmap/map/IslandPresenters.h"
#include "worldmap/map/LevelSelector.h"
#include "worldmap/map/WorldMapAnalyticsEvent.h"
#include "worldmap/map/WorldMapController.h"
#include "worldmap/map/WorldMapGenerator.h"

namespace Zorbel::WorldMap {

using enum WorldMapAnalyticsEvent;

/// The root of the map. It holds the clouds until the islands around the current world stand in their column.
class WorldMapPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::ScrollView*, scrollView)
    ZORBEL_PROPERTY(int, worldCountOnStart, 3)
    /// To read: the island at the foot of the column so far.
    ZORBEL_PROPERTY(QQuickItem*, firstIsland)

    static constexpr float kLoadingLimit = 5;

    void Install(di::Container& container) override {
        BindAnalytics<WorldMapAnalyticsEvent>(container, ":/worldmap/map/analytics.json");
        LevelSelectorInstaller(container);
        WorldMapControllerInstaller(container);
        // The generator is given this node's own method as its factory, so the islands it asks for
        // become children of this scene's scroll view.
        container.Bind<WorldMapGenerator>(IslandFactory(std::bind_front(&WorldMapPresenter::MakeIsland, this)));
        container
            .BindFactory<const IWorldMapController::Flag>([](di::Container& scene) {
                const auto map = scene.ResolveShared<IWorldMapController>();
                // The flag lives inside the controller. This pointer shares ownership of the
                // controller while pointing at the flag, so whoever holds the flag also keeps the
                // controller alive.
                return std::shared_ptr<const IWorldMapController::Flag>(map, &map->HasFirstClaimableMission());
            })
            .WithId(kShowTooltips);
        TooltipInstaller(container, *this);
    }

    void Created() override {
        loadingListener_->WaitForSceneToLoad();
        // The callback uses this node, and the timer is not tied to `Life()`. It is therefore
        // disposed of by hand, either when the starting islands are in place or in `OnDestroy`.
        givingUp_ = Loop().After(rx::Seconds(kLoadingLimit), [this] {
            loadingListener_->NotifyReady();
            map_->GiveUpOnWorlds();
        });
        // The timer island has to be in the column before any world island, because
        // `AddWorldIsland` counts on it holding slot 0.
        if (map_->IsTimerModeActive())
            AddTimerIsland();
        // Additions are observed before the world list is, so that islands requested from
        // `Generate` find a listener even if the list is already there when it is subscribed to.
        generator_->LoadedWorlds().ObserveAdd().Subscribe(
            Life(), [this](const auto& added) { AddWorldIsland(*added.value, added.index); });
        map_->LoadedWorldList().Subscribe(Life(), [this](const std::optional<WorldList>& worlds) {
            if (worlds)
                Generate(*worlds);
        });
        map_->WorldUnveiled().Subscribe(Life(), [](const WorldMapItemPtr& item) {
            // The state changes along with the view, so a later `RequestUnveil` for this item no
            // longer finds it `Locked`.
            item->worldState = WorldMapItemState::Unlocked;
            item->presenter->Unveil();
        });
    }

    void OnDestroy() override { givingUp_.Dispose(); }

    void Generate(const WorldList& worlds) {
        if (map_->IsLastWorldActive())
            AddLastIsland(static_cast<int>(worlds.size()));
        // The timer island and the last island may already be in the column, so they are part of
        // the target: with one of them there and three worlds requested, the count to wait for is
        // 4. A starting island that is left out after its retries keeps the count short, and the
        // time limit then ends the wait.
        const int target = scrollView()->Count().Value() +
                           generator_->GenerateStartingWorlds(worlds, worldCountOnStart(), CurrentIndex());
        scrollView()->Count().Where([target](int count) { return count == target; }).Take(1).Subscribe(Life(), [this] {
            givingUp_.Dispose();
            Run(WaitAndScroll());
            // The other islands are requested only now. Asked for earlier, they could bring the
            // count to the target while an island around the current world was still missing.
            generator_->GenerateRemainingWorlds(CurrentIndex());
            loadingListener_->NotifyReady();
        });
    }

    // Timer mode starts from world 0, the one next to the timer island, whatever progress the
    // child has made.
    int CurrentIndex() const { return map_->IsTimerModeActive() ? 0 : map_->CurrentWorld(); }

    engine::Routine WaitAndScroll() {
        co_await engine::NextFrame{};
        // The starting window contains the current index when that index lies within the list, and
        // the column has reached its target, so the item has been made by now.
        const WorldMapItemPtr current = generator_->GetItem(CurrentIndex());
        scrollView()->ScrollToItem(map_->IsTimerModeActive() ? firstIsland() : current->presenter);
        // This needs no check for timer mode: the islands are then `BrushNeeded`, and a request
        // unlocks just those that are `Locked`.
        map_->RequestUnveil(current);
    }

    WorldPresenter* MakeIsland(const IWorldDescriptor& world, const engine::BlueprintData& data) {
        // Returning null makes the generator drop the island without a retry, since it retries
        // only when the data itself is missing.
        if (scenes_->CurrentState().Value() != ZorbelNavigationScenes::WorldMap)
            return nullptr; // The map is being left, perhaps after a logout that took the progress away.
        auto& node = Instantiate("worldmap/map/WorldIsland.qml", scrollView(),
                                 [&](di::Container& container) { container.BindInstance(world); });
        auto& island = dynamic_cast<WorldPresenter&>(node);
        // The folder needs a trailing slash: `qrc:/a/b/` gives `qrc:/a/b/island.svg`, while
        // `qrc:/a/b` would lose its last part and give `qrc:/a/island.svg`.
        island.picture.Set(data.fields["folder"].toUrl().resolved(QUrl("island.svg")));
        return &island;
    }

    // `position` is the slot among the world islands loaded so far, not the world's index. If
    // world 3 arrives when only world 2 is there, it gets position 1, or slot 2 above a timer
    // island.
    void AddWorldIsland(WorldMapItem& item, int position) {
        using enum WorldMapItemState;
        const bool timerMode = map_->IsTimerModeActive();
        item.worldState = timerMode ? BrushNeeded : map_->IsWorldUnLocked(*item.descriptor) ? Unlocked : Locked;
        item.presenter->DisplayIfLocked(item.worldState);
        item.presenter->isCurrent.Set(!timerMode && item.index == CurrentIndex());
        if (timerMode)
            On(item.presenter, &MapIslandPresenter::clickFailed, [this] { OpenNoToothbrushPopup(); });
        AddToColumn(*item.presenter, item.index, position + (timerMode ? 1 : 0));
    }

    void AddTimerIsland() {
        auto& island = dynamic_cast<MapIslandPresenter&>(Instantiate("worldmap/map/TimerIsland.qml", scrollView()));
        island.picture.Set(content_->TimerIsland().url);
        On(&island, &MapIslandPresenter::clicked, [this] { map_->GoToTimedBrushing(); });
        AddToColumn(island, -1, 0);
    }

    void AddLastIsland(int place) {
        auto& island = dynamic_cast<MapIslandPresenter&>(Instantiate("worldmap/map/LastIsland.qml", scrollView()));
        // The subscription belongs to the island's own lifetime because the callback writes to
        // that island, and the sprite may arrive late.
        sprites_->LoadAsset(content_->LastWorld().ShopIslandSprite())
            .Subscribe(island.Life(), [&island](const engine::Sprite* sprite) {
                if (sprite)
                    island.picture.Set(sprite->url);
            });
        On(&island, &MapIslandPresenter::clicked, [this] { map_->GoToLastWorld(); });
        // It goes on top of what is there now. World islands are inserted at lower slots later and
        // push it up, so it stays last.
        AddToColumn(island, place, scrollView()->Count().Value());
        if (!map_->IsLastWorldUnlocked()) {
            island.DisplayIfLocked(WorldMapItemState::Locked);
            OpenLastIslandPopup(island);
        }
    }

    // `place` is fixed by the world's index, and `position` by what has been loaded. The side is
    // taken from `place`, so neighbours end up on opposite sides whatever order they arrive in.
    void AddToColumn(MapIslandPresenter& island, int place, int position) {
        island.place.Set(place);
        // Odd places get a positive offset and even ones a negative. The timer island's -1 counts
        // as odd, since -1 % 2 is -1 and not zero, so it lies opposite world 0.
        island.offset.Set((place % 2 ? 1 : -1) * random_->Range(0.9f, 1.0f));
        // This can happen several times: while loading runs downwards from world 3, worlds 2, 1
        // and 0 take slot 0 in turn, unless a timer island holds it.
        if (position == 0)
            firstIsland.Set(&island);
        scrollView()->AddElement(&island, position);
    }

    void OpenLastIslandPopup(MapIslandPresenter& island) {
        const auto explain = [this] {
            popups_->Create("worldmap/map/LastIslandExplanationPopup.qml", this,
                            logger_->GetEvent(ScreenEngagement_LasWorldExplanationPopupProceed));
        };
        // The callback keeps its own copy of `explain`, as it can run after this function has
        // returned. The explanation popup is handed to `Unveil` instead of being opened here,
        // which leaves its moment to the island.
        popups_
            ->Create("worldmap/map/LastIslandPopup.qml", this, logger_->GetEvent(ScreenEngagement_LasWorldPopupProceed))
            .Setup([this, &island, explain] {
                map_->RequestLastWorldUnveil();
                scrollView()->ScrollToItem(&island);
                island.Unveil(explain);
            });
    }

    // First of two steps: proceeding here asks for an adult, and proceeding there leads to
    // toothbrush selection. Cancelling either one is passed on as an analytics event, with no
    // further action attached.
    void OpenNoToothbrushPopup() {
        OpenToothbrushPopup("worldmap/map/NoToothbrushPopup.qml", ScreenEngagement_NoToothbrushPopupProceed,
                            ScreenEngagement_NoToothbrushPopupCancel, [this] { OpenAskAnAdultPopup(); });
    }

    void OpenAskAnAdultPopup() {
        OpenToothbrushPopup("worldmap/map/AskAnAdultPopup.qml", ScreenEngagement_AskAnAdultPopupIAmAdult,
                            ScreenEngagement_AskAnAdultPopupCancel, [this] { map_->GoToToothbrushSelection(); });
    }

    void OpenToothbrushPopup(const engine::Blueprint& blueprint, WorldMapAnalyticsEvent proceeded,
                             WorldMapAnalyticsEvent cancelled, std::function<void()> proceed) {
        auto& popup = popups_->Create<Vantrel::DoubleChoicePopup>(blueprint, this, logger_->GetEvent(proceeded),
                                                                  logger_->GetEvent(cancelled));
        popup.SetReplacements({flavours_->Flavour().applicationName});
        popup.SetPrimary(std::move(proceed));
    }

    engine::Injected<IWorldMapController> map_{this};
    engine::Injected<WorldMapGenerator> generator_{this};
    engine::Injected<ILoadingListener> loadingListener_{this};
    engine::Injected<IPopupFactory> popups_{this};
    engine::Injected<WorldMapEventLogger> logger_{this};
    engine::Injected<GameContent> content_{this};
    engine::Injected<IAssetLoaderT<engine::Sprite>> sprites_{this};
    engine::Injected<GlobalFlavourProvider> flavours_{this};
    engine::Injected<engine::Random> random_{this};
    engine::Injected<ZorbelNavigationStateMachine> scenes_{this};
    rx::Subscription givingUp_;
};
ZORBEL_QML_TYPE(WorldMapPresenter);

/// The buttons at the foot of the map.
class WorldMapMenuPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(bool, hasMissions)
    ZORBEL_PROPERTY(bool, hasUnseenMasks)
    ZORBEL_PROPERTY(int, missionsCount)
    ZORBEL_PROPERTY(Zorbel::TooltipPresenter*, missionsTooltip)

Q_SIGNALS:
    void photoBoothClicked();
    void shopClicked();
    void missionsClicked();

private:
    // The tooltip is initialized only when both the menu and the missions are enabled. The
    // bindings below are made in either case, even when the menu is hidden.
    void Start() override {
        setVisible(menuToggle_->Enabled());
        hasMissions.Set(missionsToggle_->Enabled());
        if (menuToggle_->Enabled() && hasMissions())
            missionsTooltip()->Initialize();

        Follow(hasUnseenMasks, map_->HasUnseenMasks());
        Follow(missionsCount, map_->ClaimableMissions());
        On(&WorldMapMenuPresenter::photoBoothClicked, [this] { map_->GoToPhotoBooth(); });
        On(&WorldMapMenuPresenter::shopClicked, [this] { map_->GoToShop(); });
        On(&WorldMapMenuPresenter::missionsClicked, [this] { map_->GoToMissions(); });
    }

    engine::Injected<IWorldMapController> map_{this};
    engine::Injected<Vantrel::WorldmapMenuToggle> menuToggle_{this};
    engine::Injected<Vantrel::MissionsToggle> missionsToggle_{this};
};
ZORBEL_QML_TYPE(WorldMapMenuPresenter);

} // namespace Zorbel::WorldMap

#include "WorldMapScene.moc"
