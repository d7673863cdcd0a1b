/*
 * Sets up the timed brushing scene: its order of screens, its way out, its analytics and its
 * backdrop. The installer binds the scenery and then the navigation into the scene's container,
 * from which the screens draw what they share. The loading screen gives the first Next itself,
 * once the scenery has answered, and the graph leads on from there. At Exit, the handler passes
 * control to the navigation between scenes.
 */
#include "brushing/scene/Scenery.h"
#include "brushing/timed/TimedBrushingNavigation.h"
#include "core/analytics/NavigationAnalytics.h"
#include "core/assets/GameContent.h"
#include "core/navigation/ScreenNavigation.h"

namespace Zorbel::TimedBrushing {
namespace {

struct TimedBrushingStateGraph : ScreenStateGraph<TimedBrushingScreens, TimedBrushingEvents> {
    // The machine starts in None, leaves it on Initialize, and has Exit as its one way out. The
    // table lists the valid moves: GoToHome is there for the instructions, toothpaste and brushing
    // screens, but not for those after the brushing.
    TimedBrushingStateGraph() : AbstractNavigationStateGraph(State::None, Event::Initialize, {State::Exit}) {
        using enum TimedBrushingScreens;
        using enum TimedBrushingEvents;
        // clang-format off
        ValidNavigation = ScreenNavigationGraphBuilder<State, Event>()
            .FromScreen(None).When(Initialize).GoTo(AssetLoading).Then()
            .FromScreen(AssetLoading).When(Next).GoTo(Instructions).Then()
            .FromScreen(Instructions).When(Next).GoTo(ToothpasteApplication).When(GoToHome).GoTo(Exit).Then()
            .FromScreen(ToothpasteApplication).When(Next).GoTo(Brushing).When(GoToHome).GoTo(Exit).Then()
            .FromScreen(Brushing).When(Next).GoTo(BrushTongue).When(GoToHome).GoTo(Exit).Then()
            .FromScreen(BrushTongue).When(Next).GoTo(PostBrushing).Then()
            .FromScreen(PostBrushing).When(Next).GoTo(FullFeatures).Then()
            .FromScreen(FullFeatures).When(Next).GoTo(Exit).Then()
            .Build();
        // clang-format on
    }
};

class TimedBrushingNavigationExitHandler final
    : public AbstractSceneExitHandler<TimedBrushingScreens, TimedBrushingEvents> {
public:
    TimedBrushingNavigationExitHandler(ZorbelNavigationStateMachine& scenes,
                                       ScreenNavigationStateMachine<TimedBrushingScreens, TimedBrushingEvents>& screens)
        : AbstractSceneExitHandler(scenes, screens) {}

private:
    // The exit state can be ignored because the graph has a single one. The event is that of the
    // navigation between scenes, not the GoToHome of this scene's own screens.
    void HandleExit(TimedBrushingScreens) override { Leave(ZorbelNavigationEvents::GoToHome); }
};

void TimedBrushingNavigationInstaller(di::Container& container, engine::Node& scene) {
    using enum TimedBrushingScreens;
    // A new screen needs an entry here as well as in the graph. None and Exit have no QML file, as
    // they are the start and the end and not screens to show.
    InstallScreenNavigation<TimedBrushingStateGraph>(
        container, scene,
        {{AssetLoading, "brushing/timed/TimedAssetLoadingScreen.qml"},
         {Instructions, "brushing/timed/TimedInstructionsScreen.qml"},
         {ToothpasteApplication, "brushing/timed/TimedToothpasteScreen.qml"},
         {Brushing, "brushing/timed/TimedBrushingScreen.qml"},
         {BrushTongue, "brushing/timed/BrushTongueScreen.qml"},
         {PostBrushing, "brushing/timed/TimedPostBrushingScreen.qml"},
         {FullFeatures, "brushing/timed/FullFeaturesScreen.qml"}});
    container.Bind<TimedBrushingNavigationExitHandler>();
    BindAnalytics<TimedBrushingAnalyticsEvent>(container, ":/brushing/timed/analytics.json");
    BindScreenAnalytics<TimedBrushingScreens, TimedBrushingEvents>(container, ":/brushing/timed/analytics.json");
}

} // namespace

/// Two minutes of brushing along with the game, without a camera and without a reward.
class TimedBrushingSceneInstaller : public engine::Node {
    Q_OBJECT

    void Install(di::Container& container) override {
        // GameContent is resolved at once, so it must already be bound when this scene is
        // installed.
        Brushing::SceneryInstaller(container, container.Resolve<GameContent>().TimedBrushingWorld());
        TimedBrushingNavigationInstaller(container, *this);
    }
};
ZORBEL_QML_TYPE(TimedBrushingSceneInstaller);

/// Moves on when the scenery has come, or is given up.
class TimedAssetLoadingScreenPresenter : public engine::Node {
    Q_OBJECT

    void Start() override {
        // Next goes out for a null result too, so a failed load does not hold the child here. That
        // Loaded() gives one value matters, as a second forced Next could pass over the
        // instructions.
        scenery_->Loaded().Subscribe(Life(), [this] { screens_->ForceEvent(TimedBrushingEvents::Next); });
    }

    // Bound in the scene's container and not in this screen's, so what is loaded here is still
    // there for the brushing screen's music.
    engine::Injected<Brushing::Scenery> scenery_{this};
    engine::Injected<TimedBrushingStateMachine> screens_{this};
};
ZORBEL_QML_TYPE(TimedAssetLoadingScreenPresenter);

} // namespace Zorbel::TimedBrushing

#include "TimedBrushingScene.moc"
