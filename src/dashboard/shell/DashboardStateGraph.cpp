/*
 * Builds the dashboard's whole table of transitions once, in the constructor, and leaves it in
 * ValidNavigation. A rule names a screen, an event, perhaps a condition, and the screen to land
 * on. Where several rules share an event, the first whose condition holds wins, so guarded rules
 * stand before the plain one that serves as their fallback. World map rules stand before those of
 * the old list, because both conditions can hold at once.
 */
#include "dashboard/shell/DashboardStateGraph.h"

namespace Zorbel::Dashboard {

ParentalDashboardStateGraph::ParentalDashboardStateGraph(const ParentalDashboardNavigationConditions& conditions)
    : AbstractNavigationStateGraph(State::None, Event::Initialize, {State::Exit, State::WorldMap}) {
    using enum ParentalDashboardScreens;
    using enum ParentalDashboardEvents;

    // These stay conditions and are not read here, so consent given while ConsentNeeded is showing
    // already counts at the following Next.
    const Condition& fromMap = conditions.IsFromWorldMap;
    const Condition& consent = conditions.HasParentalConsentGiven;
    const Condition old = Not(conditions.IsNewDashboard);
    const ScreenTransitionAnimation atOnce{.LandingAnimationType = ScreenAnimationType::None};

    ScreenNavigationGraphBuilder<State, Event> graph;
    // Covers both ways into Reminders, from DetailedProfileList and from Settings, so neither rule
    // has to repeat it.
    graph.PreconditionForGoingTo(Reminders, conditions.HasNotificationPermission);
    // Begins a screen from which `event` returns to whichever profile list is in use.
    const auto toProfilesFrom = [&](State screen, Event event) {
        // Hands the chain back open: the caller may add rules and ends it with Then, even when it
        // adds none, as for BetaTest. The guarded rule has to come first, or the plain one would
        // always win and ProfileList would be out of reach.
        auto transitions = graph.FromScreen(screen);
        transitions.When(event, old).GoTo(ProfileList).When(event).GoTo(DetailedProfileList);
        return transitions;
    };

    // clang-format off
    graph.FromScreen(None)
        .When(Initialize, Not(consent)).GoTo(ConsentNeeded, atOnce)
        .When(Initialize).GoTo(MathChallenge, atOnce).Then();
    // Next has no plain rule to fall back on. Without consent there is no transition, and looking
    // one up throws std::out_of_range.
    graph.FromScreen(ConsentNeeded)
        .When(Back).GoTo(Exit)
        .When(Next, consent).GoTo(MathChallenge).Then();
    graph.FromScreen(MathChallenge)
        .When(Next, fromMap).GoTo(ToothbrushSelection)
        .When(Next, old).GoTo(ProfileList)
        .When(Next).GoTo(DetailedProfileList)
        .When(Back, fromMap).GoTo(WorldMap)
        .When(Back).GoTo(Exit).Then();
    graph.FromScreen(ProfileList)
        .When(Next).GoTo(ProfileDetail)
        .When(GoToSettings).GoTo(Settings)
        .When(GoToTipSelection).GoTo(TipSelection)
        .When(CreateProfile).GoTo(ProfileCreation)
        .When(GoToBetaTest).GoTo(BetaTest)
        .When(Back).GoTo(Exit).Then();
    graph.FromScreen(DetailedProfileList)
        .When(Next).GoTo(CheckupJaw)
        .When(GoToSettings).GoTo(Settings)
        .When(GoToTipSelection).GoTo(TipSelection)
        .When(CreateProfile).GoTo(ProfileCreation)
        .When(GoToToothbrushDetail).GoTo(ToothbrushDetail)
        .When(EditProfile).GoTo(ProfileEdition)
        .When(GoToBetaTest).GoTo(BetaTest)
        .When(GoToReminders).GoTo(Reminders)
        .When(Back).GoTo(Exit).Then();
    toProfilesFrom(ProfileDetail, Back)
        .When(Next).GoTo(CheckupJaw)
        .When(EditProfile).GoTo(ProfileEdition).Then();
    // Back mirrors the way in: the old list reaches the checkup through ProfileDetail, the new one
    // directly.
    graph.FromScreen(CheckupJaw)
        .When(Back, old).GoTo(ProfileDetail)
        .When(Back).GoTo(DetailedProfileList).Then();
    toProfilesFrom(Settings, GoToProfiles)
        .When(Next).GoTo(About)
        .When(GoToTipSelection).GoTo(TipSelection)
        .When(GoToReminders).GoTo(Reminders)
        .When(Back).GoTo(Exit).Then();
    graph.FromScreen(Reminders)
        .When(Back).GoTo(Settings).Then();
    graph.FromScreen(About)
        .When(Back).GoTo(Settings).Then();
    toProfilesFrom(TipSelection, GoToProfiles)
        .When(GoToTipList).GoTo(TipList)
        .When(GoToSettings).GoTo(Settings)
        .When(Back).GoTo(Exit).Then();
    toProfilesFrom(TipList, GoToProfiles)
        .When(Next).GoTo(TipDetail)
        .When(GoToSettings).GoTo(Settings)
        .When(Back).GoTo(TipSelection).Then();
    graph.FromScreen(TipDetail)
        .When(Back).GoTo(TipList).Then();
    toProfilesFrom(ProfileCreation, Back)
        .When(GoToToothbrushSelection).GoTo(ToothbrushSelection).Then();
    toProfilesFrom(ProfileEdition, GoToProfiles)
        .When(Back).GoTo(ProfileDetail)
        .When(GoToToothbrushSelection).GoTo(ToothbrushSelection).Then();
    // With both the world map and the old list in force, Back and Next lead to WorldMap, since
    // that rule comes first.
    toProfilesFrom(ToothbrushSelection, GoToProfiles)
        .When(Back, fromMap).GoTo(WorldMap)
        .When(Back, old).GoTo(ProfileEdition)
        .When(Back).GoTo(ToothbrushDetail)
        .When(Next, fromMap).GoTo(WorldMap)
        .When(Next, old).GoTo(ProfileList)
        .When(Next).GoTo(ToothbrushDetail)
        .When(GoToNoToothbrush).GoTo(NoToothbrush).Then();
    // EditProfile ignores the kind of list. For a child who has just been created the controller
    // sends GoToProfiles instead, which ends at a profile list even for a visit from the world
    // map.
    toProfilesFrom(NoToothbrush, GoToProfiles)
        .When(Back).GoTo(ToothbrushSelection)
        .When(EditProfile, fromMap).GoTo(WorldMap)
        .When(EditProfile).GoTo(ToothbrushDetail).Then();
    graph.FromScreen(ToothbrushDetail)
        .When(Back).GoTo(DetailedProfileList)
        .When(GoToToothbrushSelection).GoTo(ToothbrushSelection).Then();
    toProfilesFrom(BetaTest, Back).Then();
    // clang-format on
    ValidNavigation = graph.Build();
}

} // namespace Zorbel::Dashboard
