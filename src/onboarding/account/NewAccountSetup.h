#pragma once

namespace di {
class Container;
}
namespace Vantrel {
class IAccountConnectionService;
class INotificationScheduler;
} // namespace Vantrel
namespace Zorbel {
class BrushReplacementNotificationScheduler;
class IReactiveGameProgressRepository;
class IReleaseNoteController;
} // namespace Zorbel

namespace Zorbel::Onboarding {

class OnboardingControllerState;

/// Gives an account that has just been made what the earlier screens recorded.
class NewAccountSetup {
public:
    NewAccountSetup(const OnboardingControllerState& state, Vantrel::IAccountConnectionService& connection,
                    IReactiveGameProgressRepository& progress, IReleaseNoteController& releaseNotes,
                    BrushReplacementNotificationScheduler& brushReplacement,
                    Vantrel::INotificationScheduler& notifications)
        : state_(state), connection_(connection), progress_(progress), releaseNotes_(releaseNotes),
          brushReplacement_(brushReplacement), notifications_(notifications) {}

    void Apply();

private:
    void SaveReminders();

    const OnboardingControllerState& state_;
    Vantrel::IAccountConnectionService& connection_;
    IReactiveGameProgressRepository& progress_;
    IReleaseNoteController& releaseNotes_;
    BrushReplacementNotificationScheduler& brushReplacement_;
    Vantrel::INotificationScheduler& notifications_;
};

/// Binds it, and what it needs beyond the scene's container.
void NewAccountSetupInstaller(di::Container& container);

} // namespace Zorbel::Onboarding
