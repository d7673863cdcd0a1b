#include "core/notifications/GameNotifications.h"

#include "backend/session/IAccountConnectionService.h"
#include "backend/session/IRemindersFacade.h"
#include "core/variants/Flavours.h"
#include "foundation/localization/Language.h"
#include "foundation/notifications/NotificationScheduler.h"
#include "platform/di/Container.h"
#include "platform/engine/time/Clock.h"
#include "platform/host/Notifications.h"
#include "platform/host/Permissions.h"
#include "playerdata/profiles/IProfile.h"

namespace Zorbel {
namespace {

using Vantrel::NotificationType;

constexpr std::pair<NotificationType, int> kDaysAway[] = {{NotificationType::ThreeDays, 3},
                                                          {NotificationType::SevenDays, 7}};
constexpr int kReminderHour = 18;
constexpr int kWholeAccount = 0;
constexpr int kBrushHeadMonths = 3;

rx::Observable<bool> AnyDailyReminder(const std::shared_ptr<Vantrel::IRemindersFacade>& facade) {
    return facade ? facade->IsAnyDailyReminderActive().AsObservable() : rx::Observable<bool>();
}

} // namespace

ZorbelReminderNotificationScheduler::ZorbelReminderNotificationScheduler(
    const rx::Observable<std::shared_ptr<Vantrel::IRemindersFacade>>& reminders,
    Vantrel::INotificationScheduler& scheduler, const Vantrel::ICurrentLanguageProvider& languages,
    const engine::Clock& clock)
    : scheduler_(scheduler), clock_(clock), title_(languages.GetTranslation("notifications/reminderTitle")),
      body_(languages.GetTranslation("notifications/reminderBody")) {
    if (!scheduler_.HasPermission())
        return;
    Reschedule(true);
    reminders.Select(&AnyDailyReminder).Switch().Subscribe(lifetime_, [this](bool daily) { Reschedule(!daily); });
}

void ZorbelReminderNotificationScheduler::Reschedule(bool wanted) {
    for (const auto& [type, days] : kDaysAway) {
        const int id = static_cast<int>(type);
        const QDateTime evening(clock_.Now().date().addDays(days), QTime(kReminderHour, 0));
        scheduler_.CancelNotification(id, kWholeAccount);
        if (wanted)
            scheduler_.ScheduleNotification(id, title_, body_, evening, false, kWholeAccount);
    }
}

void BrushReplacementNotificationScheduler::ScheduleNotification(Vantrel::IProfile& profile) {
    const int id = static_cast<int>(NotificationType::BrushReplacement);
    const int profileId = static_cast<int>(profile.ID());
    scheduler_.CancelNotification(id, profileId);
    scheduler_.ScheduleNotification(
        id, flavours_.Flavour().applicationName,
        languages_.Translate("notifications/brushReplacementBody", {profile.Name().Value()}),
        clock_.Now().addMonths(kBrushHeadMonths), false, profileId);
}

void NotificationsInstaller(di::Container& container) {
    container.Bind<Vantrel::AndroidNotificationScheduler>().As<Vantrel::INotificationScheduler>();
    container.Bind<BrushReplacementNotificationScheduler>();
    container
        .BindFactory<ZorbelReminderNotificationScheduler>([](di::Container& app) {
            const auto& accounts = app.Resolve<Vantrel::IAccountConnectionService>();
            return app.Make<ZorbelReminderNotificationScheduler>(accounts.Reminders());
        })
        .Eager();
}

} // namespace Zorbel
