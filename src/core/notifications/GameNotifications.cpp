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
    const GlobalFlavourProvider& flavours, const engine::Clock& clock)
    : scheduler_(scheduler), languages_(languages), flavours_(flavours), clock_(clock) {
    if (!scheduler_.HasPermission())
        return;
    ReadTexts();
    Reschedule(true);
    reminders.Subscribe(lifetime_, [this](const std::shared_ptr<Vantrel::IRemindersFacade>& account) {
        account_ = account;
        ScheduleDaily();
    });
    reminders.Select(&AnyDailyReminder).Switch().Subscribe(lifetime_, [this](bool daily) { Reschedule(!daily); });
    // A notification keeps the text that it was scheduled with.
    languages_.CurrentLanguage().AsObservable().Skip(1).Subscribe(lifetime_, [this] {
        ReadTexts();
        Reschedule(awayWanted_);
        ScheduleDaily();
    });
}

void ZorbelReminderNotificationScheduler::ReadTexts() {
    title_ = languages_.GetTranslation("notifications/reminderTitle");
    body_ = languages_.GetTranslation("notifications/reminderBody");
    dailyText_ = languages_.GetTranslation(kReminderTextId);
}

void ZorbelReminderNotificationScheduler::Reschedule(bool wanted) {
    awayWanted_ = wanted;
    for (const auto& [type, days] : kDaysAway) {
        const int id = static_cast<int>(type);
        const QDateTime evening(clock_.Now().date().addDays(days), QTime(kReminderHour, 0));
        scheduler_.CancelNotification(id, kWholeAccount);
        if (wanted)
            scheduler_.ScheduleNotification(id, title_, body_, evening, false, kWholeAccount);
    }
}

void ZorbelReminderNotificationScheduler::ScheduleDaily() {
    if (!account_)
        return;
    for (const Vantrel::DailyReminder& reminder : account_->Reminders()) {
        const int id = static_cast<int>(reminder.type);
        scheduler_.CancelNotification(id, kWholeAccount);
        if (reminder.active)
            scheduler_.ScheduleNotification(id, flavours_.Flavour().applicationName, dailyText_, reminder.time, true,
                                            kWholeAccount);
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
