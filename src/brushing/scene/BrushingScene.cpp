/*
 * Sets up the scene of one camera brushing: its bindings, the graph of its screens and the ways
 * out of it. World, level, mask, jaw and beam come from what the scene was handed, and defaults or
 * the equipped gear fill the gaps. Screens move on by sending events to the state machine, and an
 * end state makes the exit handler leave for home, for the place to return to or for the reward.
 * After the camera tutorial, a loading screen replaces the opening ones and waits for the assets.
 */
#include "brushing/scene/BrushingNavigation.h"
#include "brushing/scene/Scenery.h"
#include "core/analytics/NavigationAnalytics.h"
#include "core/assets/ContentInstallers.h"
#include "core/assets/GameContent.h"
#include "core/brushing/BrushingPayloads.h"
#include "core/brushing/BrushingReward.h"
#include "core/items/BrushingSelectors.h"
#include "core/lifecycle/Background.h"
#include "core/navigation/ScreenNavigation.h"
#include "core/progress/ProgressInstallers.h"
#include "foundation/camera/CameraInstallers.h"

namespace Zorbel::Brushing {
namespace {

struct BrushingStateGraph : ScreenStateGraph<BrushingScreens, BrushingEvents> {
    // A flag that is not bound counts as false. The three rules for `Initialize` go from special
    // to general, and the last has no condition, so it must stay last. With neither flag bound,
    // the first fails and the second holds, which opens `ToothpasteApplication`. A first brushing
    // fails both and opens `FaceUnlock`. Coming from the tutorial opens `AssetLoading`, first
    // brushing or not.
    BrushingStateGraph(di::Named<bool, Navigation::InjectionID::FirstBrushing> isFirstBrushing,
                       di::Named<bool, Navigation::InjectionID::FromTutorial> fromTutorial)
        : AbstractNavigationStateGraph(State::None, Event::Initialize, {State::Exit, State::Home, State::Back}) {
        using enum BrushingScreens;
        // Makes a condition out of a flag already known. The value is copied into the inner
        // lambda, so the graph keeps no reference to the constructor's parameters.
        const auto holds = [](bool value) { return [value] { return value; }; };
        // clang-format off
        ValidNavigation = ScreenNavigationGraphBuilder<State, Event>()
            .FromScreen(None)
                .When(Event::Initialize, holds(fromTutorial.Or(false))).GoTo(AssetLoading)
                .When(Event::Initialize, holds(!isFirstBrushing.Or(false))).GoTo(ToothpasteApplication)
                .When(Event::Initialize).GoTo(FaceUnlock).Then()
            .FromScreen(ToothpasteApplication)
                .When(Event::Next).GoTo(FaceUnlock)
                .When(Event::Back).GoTo(Back).Then()
            .FromScreen(FaceUnlock).When(Event::Next).GoTo(BrushingActivity).Then()
            .FromScreen(AssetLoading).When(Event::Next).GoTo(BrushingActivity).Then()
            .FromScreen(BrushingActivity)
                .When(Event::GoToHome).GoTo(Home)
                .When(Event::Next).GoTo(PostBrushing).Then()
            .FromScreen(PostBrushing).When(Event::Next).GoTo(Exit).Then()
            .Build();
        // clang-format on
    }
};

class BrushingNavigationExitHandler final : public AbstractSceneExitHandler<BrushingScreens, BrushingEvents> {
public:
    // `back` may be null, which gives a default `SceneReturn`. Otherwise it is copied, so the
    // pointer is not needed after construction. The world, the jaw selector and the default jaw
    // are kept by reference and must outlive the handler.
    BrushingNavigationExitHandler(ZorbelNavigationStateMachine& scenes,
                                  ScreenNavigationStateMachine<BrushingScreens, BrushingEvents>& screens,
                                  std::shared_ptr<BrushingReward> reward, const IWorldDescriptor& world,
                                  const IJawSelector& jaws, const GameContent& content, LevelIndex level,
                                  const SceneReturn* back)
        : AbstractSceneExitHandler(scenes, screens), reward_(std::move(reward)), world_(world), jaws_(jaws),
          defaultJaw_(content.DefaultJaw()), level_(*level), back_(back ? *back : SceneReturn()) {}

private:
    // Of the three end states, `Exit` is the one left after the two checks, so it alone hands over
    // a reward.
    void HandleExit(BrushingScreens exit) override {
        if (exit == BrushingScreens::Home) {
            Leave(ZorbelNavigationEvents::GoToHome);
            return;
        }
        if (exit == BrushingScreens::Back) {
            Leave(back_.event, back_.bindings);
            return;
        }
        // Read on leaving and not at construction, so that the payload carries the jaw selected at
        // that moment. With none selected, the default jaw of the content takes its place.
        const IJawDescriptor* jaw = jaws_.SelectedJaw().Value();
        Leave(ZorbelNavigationEvents::GoToReward, RewardPayload(reward_, world_, jaw ? *jaw : defaultJaw_, level_));
    }

    std::shared_ptr<BrushingReward> reward_;
    const IWorldDescriptor& world_;
    const IJawSelector& jaws_;
    const IJawDescriptor& defaultJaw_;
    int level_;
    SceneReturn back_;
};

/// Logs going to the background and back with the world and the level, counted from 1.
class BrushingPauseLogger final : public PauseLogger {
public:
    // For a world with the id `W` and level 0 the suffix is `_W_1`. It is built once, as neither
    // part changes during the scene.
    BrushingPauseLogger(PauseNotifier& notifier, BrushingAnalytics& analytics, const IWorldDescriptor& world,
                        LevelIndex level)
        : PauseLogger(notifier), analytics_(analytics), suffix_(QString("_%1_%2").arg(world.Id()).arg(*level + 1)) {}

private:
    // The event comes by value, so the suffix goes onto this call's own copy before it is logged.
    void AddSceneInfoToEvent(AnalyticsEvent event) override {
        event.eventName += suffix_;
        analytics_.LogEvent(event);
    }

    BrushingAnalytics& analytics_;
    QString suffix_;
};

/// The jaw and the beam that the scene was handed, in place of the equipped ones.
class HandedGear final : public IJawSelector, public IBeamSelector {
public:
    HandedGear(const IJawDescriptor* jaw, const IBeamDescriptor* beam) : jaw_(jaw), beam_(beam) {}

    const rx::ReadOnlyReactiveProperty<const IJawDescriptor*>& SelectedJaw() const override { return jaw_; }
    const rx::ReadOnlyReactiveProperty<const IBeamDescriptor*>& SelectedBeam() const override { return beam_; }

private:
    rx::ReactiveProperty<const IJawDescriptor*> jaw_;
    rx::ReactiveProperty<const IBeamDescriptor*> beam_;
};

void BrushingGearInstaller(di::Container& container) {
    // A mask is optional: `TryResolve` lets the selector be made when none was handed to the
    // scene.
    container.Bind<BrushingMaskSelector>(container.TryResolve<const IMaskDescriptor>()).As<IMaskSelector>();
    GearListInstaller(container);
    EquippedGearInstaller(container);
    // Follows `EquippedGearInstaller`, whose selectors it is to replace.
    auto handed = container.Bind<HandedGear>();
    // Jaw and beam are decided separately. If only a jaw was handed, `HandedGear` serves as
    // `IJawSelector`, and the beam stays the equipped one.
    if (container.IsBound<IJawDescriptor>())
        handed.As<IJawSelector>();
    if (container.IsBound<IBeamDescriptor>())
        handed.As<IBeamSelector>();
}

void BrushingNavigationInstaller(di::Container& container, engine::Node& scene) {
    using enum BrushingScreens;
    InstallScreenNavigation<BrushingStateGraph>(
        container, scene,
        {{ToothpasteApplication, "brushing/toothpaste/ToothpasteApplicationScreen.qml"},
         {FaceUnlock, "brushing/faceunlock/FaceUnlockScreen.qml"},
         {AssetLoading, "brushing/scene/AssetLoadingScreen.qml"},
         {BrushingActivity, "brushing/activity/BrushingActivityScreen.qml"},
         {PostBrushing, "brushing/postbrushing/PostBrushingScreen.qml"}});
    // The one reward of this scene. The exit handler holds it as a `shared_ptr` and passes that on
    // in the `RewardPayload`, so it can live on after the scene.
    container.BindValue(BrushingReward());
    container.Bind<BrushingNavigationExitHandler>();
    BindAnalytics<BrushingAnalyticsEvent>(container, ":/brushing/scene/analytics.json");
    BindScreenAnalytics<BrushingScreens, BrushingEvents>(container, ":/brushing/scene/analytics.json");
}

} // namespace

/// One camera brushing, from the toothpaste to the hand-over of its reward.
class BrushingSceneInstaller : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QQuickItem*, feedbackOutputImage)

    void Install(di::Container& container) override {
        // Comes first because it makes sure that a world is bound, which the exit handler and the
        // pause logger both take.
        SceneryInstaller(container, container.Resolve<GameContent>().FirstWorld());
        // Levels count from 0 here. A level bound beforehand is kept.
        container.BindValue(0).WithId(Worlds::InjectionID::Level).IfNotBound();
        // The property is dereferenced, so the QML must have set it by now.
        // `BrushingScreenPresenter` resolves the item under the same id for each of its screens.
        container.BindInstance(*feedbackOutputImage()).WithId(kFeedbackOutputImage);
        Vantrel::CameraInstaller(container);
        Vantrel::FaceDetectionInstaller(container);
        BrushingGearInstaller(container);
        BrushingNavigationInstaller(container, *this);
        // Eager because no other class here takes the logger, and it has to exist to hear of the
        // pauses.
        container.Bind<BrushingPauseLogger>().Eager();
    }
};
ZORBEL_QML_TYPE(BrushingSceneInstaller);

/// Stands in for the screens that the camera tutorial makes needless, until the scenery and the monsters have come.
class AssetLoadingScreenPresenter : public engine::Node {
    Q_OBJECT

    void Install(di::Container& container) override { CameraRestartInstaller(container); }

    void Start() override {
        const auto monsters =
            LoadOrStandIn(*monsterLoader_, *monsters_, content_->FirstWorld().BrushingSceneMonsters(), *scheduler_);
        // Only the completion counts, so `AsUnit` drops the results and gives both streams one
        // type. A merge completes with the last of its sources, so the slower load decides when
        // the screen moves on.
        rx::Merge(scenery_->Loaded().AsUnit(), monsters.AsUnit()).SubscribeCompleted(Life(), [this] {
            // `Next` is the one event that leads out of `AssetLoading`, and it goes straight to
            // `BrushingActivity`.
            screens_->ForceEvent(BrushingEvents::Next);
        });
    }

    engine::Injected<Scenery> scenery_{this};
    engine::Injected<BrushingSceneMonstersReference> monsters_{this};
    engine::Injected<IAssetLoaderT<BrushingSceneMonsters>> monsterLoader_{this};
    engine::Injected<GameContent> content_{this};
    engine::Injected<rx::IScheduler> scheduler_{this};
    engine::Injected<BrushingStateMachine> screens_{this};
};
ZORBEL_QML_TYPE(AssetLoadingScreenPresenter);

} // namespace Zorbel::Brushing

#include "BrushingScene.moc"
