/*
 * Sets up the dashboard scene: Install binds the navigation conditions, the state graph with its
 * screen blueprints, the exit handler, and then analytics and tabs. The conditions link the graph
 * to the account, the toggle, the permissions and the scene the player came from. When the graph
 * lands on Exit or WorldMap, the exit handler turns that state into an event of the navigation
 * between scenes.
 */
#include "backend/session/IAccountFacade.h"
#include "core/analytics/NavigationAnalytics.h"
#include "core/navigation/ScreenNavigation.h"
#include "core/permissions/PermissionHandler.h"
#include "dashboard/shell/DashboardAnalytics.h"
#include "dashboard/shell/DashboardStateGraph.h"
#include "foundation/preferences/Toggles.h"
#include "ui/tabs/TabNavigation.h"

namespace Zorbel::Dashboard {
namespace {

using Screens = ParentalDashboardScreens;
using Events = ParentalDashboardEvents;

// Every state that the graph shows as a screen needs an entry here, so a new screen must be added
// in both places. None, Exit and WorldMap have no entry, being the start and the two ways out.
ScreenToBlueprintMap<Screens> ParentalDashboardScreenToBlueprintMap() {
    using enum ParentalDashboardScreens;
    return {
        {ConsentNeeded, "dashboard/consent/ConsentNeededScreen.qml"},
        {MathChallenge, "dashboard/gate/MathChallengeScreen.qml"},
        {ProfileList, "dashboard/profiles/ProfileListScreen.qml"},
        {DetailedProfileList, "dashboard/profiles/DetailedProfileListScreen.qml"},
        {ProfileCreation, "dashboard/profileform/ProfileCreationScreen.qml"},
        {ProfileEdition, "dashboard/profileform/ProfileEditionScreen.qml"},
        {ToothbrushDetail, "dashboard/toothbrush/ToothbrushDetailScreen.qml"},
        {ToothbrushSelection, "dashboard/toothbrush/ToothbrushSelectionScreen.qml"},
        {NoToothbrush, "dashboard/toothbrush/NoToothbrushScreen.qml"},
        {ProfileDetail, "dashboard/history/ProfileDetailScreen.qml"},
        {CheckupJaw, "dashboard/checkup/JawCheckupScreen.qml"},
        {Settings, "dashboard/settings/SettingsScreen.qml"},
        {Reminders, "dashboard/reminders/RemindersScreen.qml"},
        {About, "dashboard/about/AboutScreen.qml"},
        {BetaTest, "dashboard/betatest/BetaTestScreen.qml"},
        {TipSelection, "dashboard/tips/TipSelectionScreen.qml"},
        {TipList, "dashboard/tips/TipListScreen.qml"},
        {TipDetail, "dashboard/tips/TipDetailScreen.qml"},
    };
}

std::unique_ptr<ParentalDashboardNavigationConditions> MakeConditions(di::Container& scene) {
    // The previous scene may be unbound, which gives null and counts as not coming from the world
    // map.
    const auto* previousScene = scene.TryResolve<ZorbelNavigationScenes>();
    const bool fromWorldMap = previousScene && *previousScene == ZorbelNavigationScenes::WorldMap;
    auto& account = scene.Resolve<Vantrel::IAccountFacade>();
    auto& newDashboard = scene.Resolve<Vantrel::NewParentalDashboardToggle>();
    auto& permissions = scene.Resolve<PermissionHandler>();
    // The origin is copied, so it stays fixed for as long as these conditions live. The other
    // three hold references and ask again at each call, so the account, toggle and permission
    // handler must outlive the conditions.
    return std::make_unique<ParentalDashboardNavigationConditions>(ParentalDashboardNavigationConditions{
        .IsFromWorldMap = [fromWorldMap] { return fromWorldMap; },
        .HasParentalConsentGiven = [&account] { return account.ParentalConsentGiven().Value(); },
        .IsNewDashboard = [&newDashboard] { return newDashboard.Enabled(); },
        .HasNotificationPermission = [&permissions] { return permissions.HasNotificationPermission(); },
    });
}

class ParentalDashboardNavigationExitHandler final : public AbstractSceneExitHandler<Screens, Events> {
public:
    using AbstractSceneExitHandler::AbstractSceneExitHandler;

private:
    // The graph has two final states, so whatever is not WorldMap is Exit and leads home.
    void HandleExit(Screens exit) override {
        Leave(exit == Screens::WorldMap ? ZorbelNavigationEvents::GoToWorldMap : ZorbelNavigationEvents::GoToHome);
    }
};

} // namespace

/// The parents' scene: it hosts their screens and gives them navigation, tabs and analytics.
class ParentalDashboardNavigationPresenter : public engine::Node {
    Q_OBJECT

    void Install(di::Container& container) override {
        // The graph's constructor takes these conditions, so the container must be able to make
        // them for it.
        container.BindFactory<ParentalDashboardNavigationConditions>(MakeConditions);
        InstallScreenNavigation<ParentalDashboardStateGraph>(container, *this, ParentalDashboardScreenToBlueprintMap());
        container.Bind<ParentalDashboardNavigationExitHandler>();

        // One configuration serves both the dashboard's own events and the screen analytics, so a
        // change to it touches both.
        const QString analytics = ":/dashboard/shell/analytics.json";
        BindAnalytics<ParentalDashboardAnalyticsEvent>(container, analytics);
        BindScreenAnalytics<Screens, Events>(container, analytics);
        BindTabs<Screens, Events, ParentalDashboardAnalyticsEvent>(container);
    }
};

ZORBEL_QML_TYPE(ParentalDashboardNavigationPresenter);

} // namespace Zorbel::Dashboard

#include "ParentalDashboardScene.moc"
