/*
 * Runs the tutorial that prepares a child for the first brushing. The graph is built from a single
 * row of screens, which Next and Previous walk along and Exit leaves from anywhere. Every way out
 * ends in the same exit state, where the handler tries to open the brushing scene and falls back
 * to home if that is barred. The presenter installs the graph, the QML files, the handler and the
 * analytics.
 */
#include "core/analytics/AnalyticsBindings.h"
#include "core/analytics/NavigationAnalytics.h"
#include "core/navigation/ScreenNavigation.h"
#include "core/permissions/PermissionHandler.h"
#include "onboarding/howto/InteractiveTutorialNavigation.h"

namespace Zorbel::Onboarding {
namespace {

using Screen = InteractiveTutorialScreens;
using Event = InteractiveTutorialEvents;

constexpr auto kAnalytics = ":/onboarding/howto/analytics.json";

/// A row of screens with an exit at either end, and from each of them.
struct InteractiveTutorialStateGraph : ScreenStateGraph<Screen, Event> {
    InteractiveTutorialStateGraph() : AbstractNavigationStateGraph(Screen::None, Event::Initialize, {Screen::Exit}) {
        using enum InteractiveTutorialScreens;
        // Exit stands at both ends so that each real screen has a neighbour on either side and the
        // loop needs no special cases.
        constexpr std::array kRow{Exit,         GoToBathroom, PhoneInstallation, BrushHold, ToothpasteApplication,
                                  ReadyToBrush, Exit};
        ScreenNavigationGraphBuilder<Screen, Event> graph;
        // clang-format off
        graph.FromScreen(None).When(Event::Initialize).GoTo(GoToBathroom).Then();
        // Runs over places 1 to 5 of 7. At place 1, GoToBathroom, Previous gives place 0, which is
        // Exit; at place 5, ReadyToBrush, Next gives place 6, again Exit.
        for (std::size_t place = 1; place + 1 < kRow.size(); ++place) {
            graph.FromScreen(kRow[place])
                .When(Event::Next).GoTo(kRow[place + 1])
                .When(Event::Previous).GoTo(kRow[place - 1])
                .When(Event::Exit).GoTo(Exit).Then();
        }
        // Keeps Next valid on Exit, where the machine stays while the scene has not been left.
        graph.FromScreen(Exit).When(Event::Next).GoTo(Exit).Then();
        // clang-format on
        ValidNavigation = graph.Build();
    }
};

class InteractiveTutorialNavigationExitHandler final : public AbstractSceneExitHandler<Screen, Event> {
public:
    InteractiveTutorialNavigationExitHandler(ZorbelNavigationStateMachine& scenes,
                                             ScreenNavigationStateMachine<Screen, Event>& screens,
                                             PermissionHandler& permissions)
        : AbstractSceneExitHandler(scenes, screens), permissions_(permissions) {}

private:
    // The argument is ignored because the graph has just one exit, so finishing and quitting are
    // treated alike.
    void HandleExit(Screen) override {
        // The result tells whether the scene was left; if not, the handler waits for the refusal
        // popup to close before it goes home.
        const bool left = Leave(ZorbelNavigationEvents::Next, [](di::Container& scene) {
            scene.BindValue(true).WithId(Navigation::InjectionID::FirstBrushing);
        });
        // A refused camera bars the first brushing.
        if (!left)
            refusal_ = permissions_.DeniedPopupClosed().Subscribe([this] { Leave(ZorbelNavigationEvents::GoToHome); });
    }

    PermissionHandler& permissions_;
    // Kept as a member because the popup closes long after HandleExit has returned.
    rx::Subscription refusal_;
};

} // namespace

/// Five short animations that show a child how to get ready for a brushing.
class InteractiveTutorialScenePresenter : public engine::Node {
    Q_OBJECT

    void Install(di::Container& container) override {
        // These are the five screens of the row; None and Exit show nothing and have no file.
        InstallScreenNavigation<InteractiveTutorialStateGraph>(
            container, *this,
            {{Screen::GoToBathroom, "onboarding/howto/HowToGoToBathroom.qml"},
             {Screen::PhoneInstallation, "onboarding/howto/HowToInstallPhone.qml"},
             {Screen::BrushHold, "onboarding/howto/HowToHoldBrush.qml"},
             {Screen::ToothpasteApplication, "onboarding/howto/HowToApplyToothpaste.qml"},
             {Screen::ReadyToBrush, "onboarding/howto/HowToGetReady.qml"}});
        container.Bind<InteractiveTutorialNavigationExitHandler>();
        BindAnalytics<InteractiveTutorialAnalyticsEvent>(container, kAnalytics);
        BindScreenAnalytics<Screen, Event>(container, kAnalytics);
    }
};

ZORBEL_QML_TYPE(InteractiveTutorialScenePresenter);

} // namespace Zorbel::Onboarding

#include "InteractiveTutorialScene.moc"
