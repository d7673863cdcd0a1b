/*
 * Assembles the onboarding scene. The installer binds the shared state, the conditions that read
 * it, the state graph with its map of QML files, the exit handler and the analytics. Screens write
 * to the state and get single fields of it injected by id. When the graph reaches one of its
 * exits, the exit handler chooses the scene that follows.
 */
#include "core/analytics/NavigationAnalytics.h"
#include "core/navigation/ScreenNavigation.h"
#include "foundation/camera/Camera.h"
#include "foundation/notifications/NotificationScheduler.h"
#include "foundation/preferences/Toggles.h"
#include "onboarding/flow/OnboardingAnalytics.h"
#include "onboarding/flow/OnboardingControllerState.h"
#include "onboarding/flow/OnboardingStateGraph.h"
#include "onboarding/notices/CameraResolutionChecker.h"
#include "platform/host/Permissions.h"

namespace Zorbel::Onboarding {
namespace {

// Both the screen events and the navigation analytics are bound with this one resource.
constexpr char kAnalytics[] = ":/onboarding/flow/analytics.json";

// A screen that is added to the graph needs its file here as well. The exits have none, since they
// are answered by the exit handler instead of being shown.
ScreenToBlueprintMap<OnboardingScreens> OnboardingScreenToBlueprintMap() {
    using enum OnboardingScreens;
    return {
        {CameraAccess, "onboarding/notices/CameraAccessScreen.qml"},
        {GalleryAccess, "onboarding/notices/GalleryAccessScreen.qml"},
        {NotificationAccess, "onboarding/notices/NotificationAccessScreen.qml"},
        {CameraResolutionInsufficient, "onboarding/notices/CameraResolutionScreen.qml"},
        {Welcome, "onboarding/welcome/WelcomeScreen.qml"},
        {SecretMenu, "onboarding/secretmenu/SecretMenuScreen.qml"},
        {CalculationCheck, "onboarding/gate/CalculationCheckScreen.qml"},
        {ProfileCreation, "onboarding/profile/FirstProfileScreen.qml"},
        {ToothbrushSelection, "onboarding/toothbrush/FirstToothbrushScreen.qml"},
        {NoToothbrush, "onboarding/toothbrush/NoToothbrushScreen.qml"},
        {Reminders, "onboarding/reminders/FirstRemindersScreen.qml"},
        {AccountCreation, "onboarding/email/EmailAccountCreationScreen.qml"},
        {ConsentNeeded, "onboarding/notices/ConsentNeededScreen.qml"},
        {Login, "onboarding/email/EmailLoginScreen.qml"},
        {CheckInbox, "onboarding/email/CheckYourInboxScreen.qml"},
        {SMSAccountCreation, "onboarding/sms/SMSAccountCreationScreen.qml"},
        {SMSLogin, "onboarding/sms/SMSLoginScreen.qml"},
    };
}

/// A new child with a toothbrush is shown how to play; everyone else goes home.
class OnboardingNavigationExitHandler : public AbstractSceneExitHandler<OnboardingScreens, OnboardingEvents> {
public:
    using AbstractSceneExitHandler::AbstractSceneExitHandler;

private:
    void HandleExit(OnboardingScreens exit) override {
        // The graph leads to this exit only when a toothbrush was chosen. A sign-up without one
        // leaves by LoginExit, just as a plain login does, and so goes home.
        if (exit == OnboardingScreens::AccountCreationExit)
            Leave(ZorbelNavigationEvents::Next, [](di::Container& next) { next.BindValue(true).WithId("IsFirstRun"); });
        else
            Leave(ZorbelNavigationEvents::GoToHome);
    }
};

// Makes one field of the state injectable under an id. For the e-mail address, T is QString and
// the member pointer selects `email`; the lookup resolves the state and copies that field. A
// screen therefore holds a snapshot, and later changes to the state do not reach it.
template <class T>
void BindRecorded(di::Container& container, const char* id, T OnboardingControllerState::*value) {
    const auto read = [value](di::Container& scene) {
        return std::make_shared<T>(scene.Resolve<OnboardingControllerState>().*value);
    };
    // The id is what tells the bindings apart: address, phone number and code are all a QString.
    container.BindLookup<T>(read).WithId(id);
}

} // namespace

/// The scene that leads from the first start, or a logout, to an account.
class OnboardingNavigationInstaller : public engine::Node {
    Q_OBJECT

    void Install(di::Container& container) override {
        CameraResolutionCheckerInstaller(container);

        // The recorded fields below and the conditions are all read from this object.
        container.Bind<OnboardingControllerState>();
        BindRecorded(container, InjectionID::Email, &OnboardingControllerState::email);
        BindRecorded(container, InjectionID::PhoneNumber, &OnboardingControllerState::phoneNumber);
        BindRecorded(container, InjectionID::TemporaryCode, &OnboardingControllerState::temporaryCode);
        BindRecorded(container, InjectionID::RemainingTime, &OnboardingControllerState::remainingTime);

        // The graph's constructor takes these conditions, so the container has to be able to make
        // them.
        container.Bind<OnboardingNavigationConditions>();
        InstallScreenNavigation<OnboardingStateGraph>(container, *this, OnboardingScreenToBlueprintMap());
        container.Bind<OnboardingNavigationExitHandler>();

        BindAnalytics<OnboardingAnalyticsEvent>(container, kAnalytics);
        BindScreenAnalytics<OnboardingScreens, OnboardingEvents>(container, kAnalytics);
    }
};
ZORBEL_QML_TYPE(OnboardingNavigationInstaller);

} // namespace Zorbel::Onboarding

#include "OnboardingScene.moc"
