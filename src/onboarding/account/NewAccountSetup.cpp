#include "onboarding/account/NewAccountSetup.h"

#include "backend/session/IAccountConnectionService.h"
#include "backend/session/IRemindersFacade.h"
#include "core/notifications/GameNotifications.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "foundation/notifications/NotificationScheduler.h"
#include "onboarding/flow/OnboardingControllerState.h"
#include "platform/di/Container.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "ui/releasenotes/ReleaseNotes.h"

namespace Zorbel::Onboarding {

void NewAccountSetup::Apply() {
    progress_.Fetch().favoriteColor.Set(state_.favoriteColor);
    releaseNotes_.SetLastUpdatedVersion();

    const auto profiles = connection_.Profiles().Value();
    // A new account has one profile, which is the current one.
    Vantrel::IProfile& child = *profiles->CurrentProfile().Value();
    // Once started, the upload belongs to the account, and the next sync makes up for a failure.
    const auto started = profiles->SetToothbrushModel(child, state_.toothbrushModel).CatchIgnore().Subscribe();
    brushReplacement_.ScheduleNotification(child);
    SaveReminders();
}

void NewAccountSetup::SaveReminders() {
    constexpr int kWholeAccount = 0;
    for (const auto& [type, reminder] : state_.reminders) {
        connection_.Reminders().Value()->Save(reminder.time, type, reminder.active);
        if (reminder.active)
            notifications_.ScheduleNotification(static_cast<int>(type), reminder.title, reminder.text, reminder.time,
                                                true, kWholeAccount);
    }
}

void NewAccountSetupInstaller(di::Container& container) {
    ReleaseNoteInstaller(container);
    container.Bind<NewAccountSetup>();
}

} // namespace Zorbel::Onboarding
