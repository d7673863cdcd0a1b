/*
 * Connects the developer menu to the onboarding. A trigger on the welcome screen asks a gate about
 * the contact details typed so far, and opens the menu by sending an event to the onboarding's
 * state machine. The menu's own node binds its list of options, one of which sends the event that
 * leads back to the welcome screen.
 */
#include "devtools/menu/SecretMenuButtonTrigger.h"
#include "devtools/menu/SecretMenuGate.h"
#include "devtools/options/ToggleOptions.h"
#include "onboarding/flow/OnboardingControllerState.h"
#include "onboarding/flow/OnboardingNavigation.h"

namespace Zorbel::Onboarding {

using namespace DevTools;

/// The welcome screen's hidden button, for those who have typed a tester's address or number and come back.
class OnboardingSecretMenuTrigger : public SecretMenuButtonTrigger {
    Q_OBJECT

    bool IsUserAuthorized(const SecretMenuGate& gate) const override {
        // Reads the shared onboarding state at the time of the check, so details typed on a later
        // screen count once the user returns.
        return gate.IsUserAuthorized(entered_->email, entered_->phoneNumber);
    }
    void ToggleSecretMenu() override { screens_->HandleEvent(OnboardingEvents::GoToSecretMenu); }

    engine::Injected<OnboardingControllerState> entered_{this};
    engine::Injected<OnboardingStateMachine> screens_{this};
};

class GoBackToHomeOption : public IActionOption {
public:
    explicit GoBackToHomeOption(OnboardingStateMachine& screens) : screens_(screens) {}

    QString Title() const override { return "Back to Home"; }
    // The menu is a state of the same machine, so leaving it is an event like any other.
    void Perform() override { screens_.HandleEvent(OnboardingEvents::GoBackToWelcome); }

private:
    OnboardingStateMachine& screens_;
};

class OnboardingSecretMenuInstaller : public engine::Node {
    Q_OBJECT

    void Install(di::Container& container) override {
        // An option is offered by naming its type here. GoBackToHomeOption is the one defined for
        // the onboarding; it takes the state machine through its constructor.
        BindOptions<GoBackToHomeOption, WSSDKOption, CameraResolutionCheckerToggleOption, NewSignUpToggleOption,
                    FirstBrushingOption, BrushingDebugOption, LastWorldOption, WorldmapMenuOption, DailyRewardOption,
                    DownloadOnCellularOption, AskDownloadAssetsOption, VitrioToggleOption, AppFlavourOption,
                    AppSeasonOption, ReleaseNoteToggleOption>(container);
    }
};

ZORBEL_QML_TYPE(OnboardingSecretMenuTrigger);
ZORBEL_QML_TYPE(OnboardingSecretMenuInstaller);

} // namespace Zorbel::Onboarding

#include "OnboardingSecretMenu.moc"
