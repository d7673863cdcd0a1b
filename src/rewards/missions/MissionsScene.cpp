/*
 * Builds the scene that frames the missions and medals tabs and leads back to the world map.
 * Clicks arrive as signals of the scene presenter and pass through an analytics decorator to a
 * controller, which turns them into events for a state machine. The state graph decides which
 * screen may follow which, and the exit handler turns the end state into a trip to the world map.
 * A separate node keeps the number of claimed missions next to the number of all missions, so that
 * both can be shown.
 */
#include "rewards/missions/MissionsScene.h"

#include "core/analytics/NavigationAnalytics.h"
#include "core/navigation/ScreenNavigation.h"
#include "core/progress/ReactiveGameProgress.h"
#include "rewards/missions/MissionsAnalytics.h"
#include "rewards/missions/MissionsProgressComputer.h"
#include "ui/tooltips/Tooltips.h"

namespace Zorbel::Rewards {

DATA_ENUM(MissionsScreens, None = 0, Missions = 10, Medals = 20, Exit = 30);
DATA_ENUM(MissionsEvents, Initialize, GoToMissions, GoToMedals, Exit);

/// The two tabs and the way back. A tab that is shown already answers false.
class IMissionsSceneController {
public:
    virtual ~IMissionsSceneController() = default;

    virtual void GoToPreviousScene() = 0;
    virtual bool GoToMissionsScreen() = 0;
    virtual bool GoToMedalsScreen() = 0;
};

namespace {

// None is the start and Initialize leads from it to Missions, so that tab is the first to be
// shown. Exit can be reached from both tabs and also leads to itself, so a second Exit event, as
// from a double click on the back button, is still a valid move.
struct MissionsStateGraph : ScreenStateGraph<MissionsScreens, MissionsEvents> {
    MissionsStateGraph() : AbstractNavigationStateGraph(State::None, Event::Initialize, {State::Exit}) {
        // clang-format off
        ValidNavigation = ScreenNavigationGraphBuilder<State, Event>()
            .FromScreen(State::None).When(Event::Initialize).GoTo(State::Missions).Then()
            .FromScreen(State::Missions)
                .When(Event::GoToMedals).GoTo(State::Medals)
                .When(Event::Exit).GoTo(State::Exit).Then()
            .FromScreen(State::Medals)
                .When(Event::GoToMissions).GoTo(State::Missions)
                .When(Event::Exit).GoTo(State::Exit).Then()
            .FromScreen(State::Exit).When(Event::Exit).GoTo(State::Exit).Then()
            .Build();
        // clang-format on
    }
};

class MissionsNavigationExitHandler final : public AbstractSceneExitHandler<MissionsScreens, MissionsEvents> {
public:
    using AbstractSceneExitHandler::AbstractSceneExitHandler;

private:
    // The state passed in is ignored: Exit is the only end state of the graph, and it leads to the
    // same place from either tab.
    void HandleExit(MissionsScreens) override { Leave(ZorbelNavigationEvents::GoToWorldMap); }
};

class MissionsSceneController final : public IMissionsSceneController {
public:
    explicit MissionsSceneController(IStateMachine<MissionsScreens, MissionsEvents>& screens) : screens_(screens) {}

    void GoToPreviousScene() override { screens_.HandleEvent(MissionsEvents::Exit); }
    bool GoToMissionsScreen() override { return LeaveTab(MissionsScreens::Medals, MissionsEvents::GoToMissions); }
    bool GoToMedalsScreen() override { return LeaveTab(MissionsScreens::Missions, MissionsEvents::GoToMedals); }

private:
    // `tab` is the tab to leave, not the one to reach: the medals are opened only while Missions
    // is the current state. In None or Exit neither tab matches, so a click then sends no event
    // and gives false.
    bool LeaveTab(MissionsScreens tab, MissionsEvents event) {
        return screens_.CurrentState().Value() == tab && screens_.ForceEvent(event);
    }

    IStateMachine<MissionsScreens, MissionsEvents>& screens_;
};

class MissionsSceneAnalyticsDecorator final : public IMissionsSceneController {
public:
    MissionsSceneAnalyticsDecorator(IMissionsSceneController& controller, MissionsEventLogger& logger)
        : controller_(controller), logger_(logger) {}

    // Going back reports no outcome, so it is logged on each call, unlike the tabs, which are
    // logged only when they really change.
    void GoToPreviousScene() override {
        controller_.GoToPreviousScene();
        logger_.LogEvent(MissionsAnalyticsEvent::ScreenEngagement_GoBackToWorldmap);
    }
    bool GoToMissionsScreen() override {
        return LogIf(controller_.GoToMissionsScreen(), MissionsAnalyticsEvent::ScreenEngagement_GoToMissionsScreen);
    }
    bool GoToMedalsScreen() override {
        return LogIf(controller_.GoToMedalsScreen(), MissionsAnalyticsEvent::ScreenEngagement_GoToMedalsScreen);
    }

private:
    // The move has already been tried when this runs, since its result is the argument. A click on
    // the tab that is showing gives false and leaves no event.
    bool LogIf(bool moved, MissionsAnalyticsEvent event) {
        if (moved)
            logger_.LogEvent(event);
        return moved;
    }

    IMissionsSceneController& controller_;
    MissionsEventLogger& logger_;
};

} // namespace

void MissionsScenePresenter::Install(di::Container& container) {
    // None and Exit have no QML file, as nothing is shown in them.
    InstallScreenNavigation<MissionsStateGraph>(container, *this,
                                                {{MissionsScreens::Missions, "rewards/missions/MissionsScreen.qml"},
                                                 {MissionsScreens::Medals, "rewards/medals/MedalsScreen.qml"}});
    container.Bind<MissionsNavigationExitHandler>();
    BindScreenAnalytics<MissionsScreens, MissionsEvents>(container, ":/rewards/missions/analytics.json");
    BindAnalytics<MissionsAnalyticsEvent>(container, ":/rewards/missions/analytics.json");
    // Lets nodes within the scene have this presenter injected. The mission lines need it to emit
    // `rewardPaid`.
    container.BindInstance(*this);
    MissionRulesInstaller(container);
    TooltipInstaller(container, *this);
    container.Bind<MissionsSceneController>().As<IMissionsSceneController>();
    // Wraps the controller bound just above, so the presenter's `controller_` is the logging one
    // and its clicks need no logging of their own.
    container.Decorate<IMissionsSceneController, MissionsSceneAnalyticsDecorator>();
}

void MissionsScenePresenter::Start() {
    On(&MissionsScenePresenter::backClicked, [this] { controller_->GoToPreviousScene(); });
    On(&MissionsScenePresenter::missionsClicked, [this] { controller_->GoToMissionsScreen(); });
    On(&MissionsScenePresenter::medalsClicked, [this] { controller_->GoToMedalsScreen(); });
}

ZORBEL_QML_TYPE(MissionsScenePresenter);

/// How many of all missions have been claimed.
class MissionsProgressPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(int, claimed)
    ZORBEL_PROPERTY(int, total, 1)

    void Created() override {
        // Until this runs the total is 1 and not 0, so a share worked out as claimed / total is 0
        // / 1 instead of a division by zero.
        total.Set(missionMap_->Count());
        claimed.Set(progress_->completedMissions.Count());
        // A claim adds an entry to `completedMissions`, so with 3 claimed the number starts at 3
        // and the next claim makes it 4.
        Follow(claimed, progress_->completedMissions.ObserveCountChanged());
    }

    engine::Injected<ReactiveGameProgress> progress_{this};
    engine::Injected<MissionMap> missionMap_{this};
};
ZORBEL_QML_TYPE(MissionsProgressPresenter);

} // namespace Zorbel::Rewards

#include "MissionsScene.moc"
