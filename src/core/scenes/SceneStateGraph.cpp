/*
 * Builds the table of moves that the scene machine follows: from each scene, which event leads
 * where and under which condition. Rules tied to a destination, such as camera permission or the
 * clouds, are set once at the top and hold whichever scene the move starts from. The moves of each
 * scene follow, most of them through a helper that adds the way out after a logout. At Startup,
 * `Next` leads to Home with an account and to Onboarding without one.
 */
#include "core/scenes/SceneStateGraph.h"

#include "core/navigation/GraphBuilders.h"

namespace Zorbel {

SceneStateGraph::SceneStateGraph(const SceneNavigationConditions& conditions)
    : AbstractNavigationStateGraph(State::Startup, Event::Next, {State::ExitApp}) {
    using enum ZorbelNavigationScenes;
    using enum ZorbelNavigationEvents;

    SceneNavigationGraphBuilder<State, Event> graph;
    // `conditions` is a reference that may end after construction, so the lambdas here and below
    // capture a copy for the graph to keep.
    graph.PreconditionForGoingTo(Brushing, conditions.HasCameraPermission)
        .PreconditionForGoingTo(Tutorial, conditions.HasCameraPermission)
        .PreconditionForGoingTo(ShopPhotobooth, [conditions] {
            // The gallery is asked about only once the camera is granted, so one attempt opens at
            // most one of the two popups.
            return conditions.HasCameraPermission() && conditions.HasGalleryPermission();
        });
    // Scenes left out here, such as Reward, Onboarding and ParentalDashboard, are given no clouds.
    for (const State scene :
         {Home, WorldMap, DetailedWorldmap, Brushing, TimedBrushing, ShopPhotobooth, Shop, Tutorial})
        graph.TransitionBeforeGoingTo(scene, TransitionType::Clouding);

    // True only for a child who has not played while the new tutorial is on; if either fails,
    // brushing starts directly.
    const Condition tutorialFirst = [conditions] {
        return conditions.FirstBrushing() && conditions.NewTutorialEnabled();
    };
    // A logout can come at any time, so every scene that needs an account has a way to the onboarding.
    const auto loggedIn = [&graph](State scene) {
        // The scene's transitions are returned so that the caller can chain its own moves after
        // the common one.
        auto transitions = graph.FromScene(scene);
        transitions.When(GoToOnboarding).GoTo(Onboarding);
        return transitions;
    };

    // clang-format off
    graph.FromScene(Startup)
        .When(Next, conditions.HasAccount).GoTo(Home)
        .When(Next).GoTo(Onboarding)
        .When(Reload).GoTo(Startup).Then();
    graph.FromScene(Onboarding)
        .When(Next).GoTo(InteractiveTutorial)
        .When(GoToHome).GoTo(Home).Then();
    // The two `Next` moves exclude each other: with the first-brushing toggle on it leads to
    // Brushing, which still needs the camera, and with it off to Home.
    loggedIn(InteractiveTutorial)
        .When(Next, conditions.FirstBrushingEnabled).GoTo(Brushing)
        .When(Next, Not(conditions.FirstBrushingEnabled)).GoTo(Home)
        .When(GoToHome).GoTo(Home).Then();
    loggedIn(WorldMap)
        .When(GoToBrushingRandomizer).GoTo(BrushingRandomizer)
        .When(GoToDetailedWorldmap).GoTo(DetailedWorldmap)
        .When(GoToBrushing).GoTo(Brushing)
        .When(GoToHome).GoTo(Home)
        .When(GoToTimedBrushing).GoTo(TimedBrushing)
        .When(GoToParentalDashboard).GoTo(ParentalDashboard)
        .When(GoToShop).GoTo(Shop)
        .When(GoToMissions).GoTo(Missions)
        .When(GoToShopPhotobooth).GoTo(ShopPhotobooth).Then();
    // There is no `GoToHome` here, nor in Missions, BrushingRandomizer, DailyReward or Home.
    // Forcing that event from one of them ends in the `std::out_of_range` that `LeaveFailedScene`
    // turns into false.
    loggedIn(Shop)
        .When(GoToWorldMap).GoTo(WorldMap).Then();
    loggedIn(Missions)
        .When(GoToWorldMap).GoTo(WorldMap).Then();
    loggedIn(BrushingRandomizer)
        .When(GoToBrushing).GoTo(Brushing)
        .When(GoToWorldMap).GoTo(WorldMap).Then();
    loggedIn(Brushing)
        .When(GoToReward).GoTo(Reward)
        .When(GoToHome).GoTo(Home)
        .When(GoToWorldMap).GoTo(WorldMap)
        .When(GoToDetailedWorldmap).GoTo(DetailedWorldmap)
        .When(GoToBrushingRandomizer).GoTo(BrushingRandomizer).Then();
    loggedIn(Reward)
        .When(GoToHome).GoTo(Home)
        .When(GoToShopPhotobooth).GoTo(ShopPhotobooth).Then();
    loggedIn(Home)
        .When(GoToParentalDashboard).GoTo(ParentalDashboard)
        .When(GoToShopPhotobooth).GoTo(ShopPhotobooth)
        .When(GoToWorldMap).GoTo(WorldMap)
        .When(GoToDailyReward).GoTo(DailyReward)
        .When(GoToTutorial).GoTo(Tutorial).Then();
    loggedIn(DailyReward)
        .When(GoToWorldMap).GoTo(WorldMap).Then();
    // With the new tutorial on, `GoToInteractiveTutorial` has no open move from here.
    loggedIn(Tutorial)
        .When(GoToInteractiveTutorial, Not(conditions.NewTutorialEnabled)).GoTo(InteractiveTutorial)
        .When(GoToHome).GoTo(Home)
        .When(GoToBrushing).GoTo(Brushing).Then();
    // The same event has two landings, split by `tutorialFirst` and its negation so that exactly
    // one is open. WorldMap, by contrast, sends `GoToBrushing` straight to Brushing.
    loggedIn(DetailedWorldmap)
        .When(GoToWorldMap).GoTo(WorldMap)
        .When(GoToHome).GoTo(Home)
        .When(GoToBrushing, tutorialFirst).GoTo(Tutorial)
        .When(GoToBrushing, Not(tutorialFirst)).GoTo(Brushing).Then();
    // Home and WorldMap both lead to this scene, so it has a way back to each.
    loggedIn(ParentalDashboard)
        .When(GoToHome).GoTo(Home)
        .When(GoToWorldMap).GoTo(WorldMap).Then();
    loggedIn(ShopPhotobooth)
        .When(GoToHome).GoTo(Home)
        .When(GoToWorldMap).GoTo(WorldMap).Then();
    loggedIn(TimedBrushing)
        .When(GoToHome).GoTo(Home).Then();
    // clang-format on
    ValidNavigation = graph.Build();
}

} // namespace Zorbel
