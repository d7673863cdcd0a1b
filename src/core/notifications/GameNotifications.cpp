/*
 * Turns the streams of accounts and languages into calls on the notification scheduler. Both
 * schedulers work through subscriptions made in their constructors, which keep the present account
 * in `account_` and are held by `lifetime_`. Each path cancels a notification by its id and
 * account key before scheduling it, so that a repeated pass replaces it and adds no second. A
 * change of language schedules again to bring in the new texts.
 */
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
#include "playerdata/profiles/IProfileFacade.h"

namespace Zorbel {
namespace {

using Vantrel::NotificationType;

constexpr std::pair<NotificationType, int> kDaysAway[] = {{NotificationType::ThreeDays, 3},
                                                          {NotificationType::SevenDays, 7}};
constexpr int kReminderHour = 18;
// The account key of notifications that belong to no single child. Brush reminders use the
// profile's id instead, so that siblings do not replace each other's.
constexpr int kWholeAccount = 0;
constexpr int kBrushHeadMonths = 3;

// Without an account the stream is an empty one, so that `Switch` lets go of the past account and
// its later changes no longer reach `Reschedule`.
rx::Observable<bool> AnyDailyReminder(const std::shared_ptr<Vantrel::IRemindersFacade>& facade) {
    return facade ? facade->IsAnyDailyReminderActive().AsObservable() : rx::Observable<bool>();
}

} // namespace

ZorbelReminderNotificationScheduler::ZorbelReminderNotificationScheduler(
    const rx::Observable<std::shared_ptr<Vantrel::IRemindersFacade>>& reminders,
    Vantrel::INotificationScheduler& scheduler, const Vantrel::ICurrentLanguageProvider& languages,
    const GlobalFlavourProvider& flavours, const engine::Clock& clock)
    : scheduler_(scheduler), languages_(languages), flavours_(flavours), clock_(clock) {
    // Without permission no subscription is made either, so this object schedules nothing for the
    // rest of its life, even if permission is given later.
    if (!scheduler_.HasPermission())
        return;
    ReadTexts();
    // Scheduled before any account is known, as a null account brings no value that would do it.
    // The texts must have been read by now.
    Reschedule(true);
    reminders.Subscribe(lifetime_, [this](const std::shared_ptr<Vantrel::IRemindersFacade>& account) {
        account_ = account;
        ScheduleDaily();
    });
    reminders.Select(&AnyDailyReminder).Switch().Subscribe(lifetime_, [this](bool daily) { Reschedule(!daily); });
    // A notification keeps the text that it was scheduled with.
    languages_.CurrentLanguage().AsObservable().Skip(1).Subscribe(lifetime_, [this] {
        // Read first, since both calls below schedule with the stored texts.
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

// Both call backs are cancelled in either case, so `false` clears them. The days count from the
// date of this call, and its time of day is dropped: from 10 March at 20:00 they fall on 13 and 17
// March at 18:00.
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

BrushReplacementNotificationScheduler::BrushReplacementNotificationScheduler(
    const rx::Observable<std::shared_ptr<Vantrel::IProfileFacade>>& profiles,
    Vantrel::INotificationScheduler& scheduler, const GlobalFlavourProvider& flavours,
    const Vantrel::ICurrentLanguageProvider& languages, const engine::Clock& clock)
    : scheduler_(scheduler), flavours_(flavours), languages_(languages), clock_(clock) {
    // Each account that comes, the one that a start restores included, has its children reminded as it holds: a
    // schedule that a kill kept from its place, or one that could not be read, is made again.
    profiles.Subscribe(lifetime_, [this](const std::shared_ptr<Vantrel::IProfileFacade>& account) {
        account_ = account;
        ScheduleKept();
    });
    // A notification keeps the text that it was scheduled with.
    languages_.CurrentLanguage().AsObservable().Skip(1).Subscribe(lifetime_, [this] {
        if (!account_)
            return;
        const int id = static_cast<int>(NotificationType::BrushReplacement);
        for (const Vantrel::ProfilePtr& profile : account_->Profiles().Items()) {
            // The time comes from the scheduler, not from the account, so a child with nothing
            // scheduled is passed over and the others keep their time.
            if (const auto due = scheduler_.ScheduledTime(id, static_cast<int>(profile->ID())))
                Schedule(*profile, *due);
        }
    });
}

void BrushReplacementNotificationScheduler::ScheduleNotification(Vantrel::IProfile& profile) {
    // These are calendar months, and a day that the target month lacks becomes its last: 30
    // November 2026 gives 28 February 2027.
    const QDateTime due = clock_.Now().addMonths(kBrushHeadMonths);
    // Without an account the reminder is still scheduled, but no record of it is stored.
    if (account_)
        account_->StoreBrushHeadReminder(profile, due);
    Schedule(profile, due);
}

void BrushReplacementNotificationScheduler::ScheduleKept() {
    if (!account_)
        return;
    const int id = static_cast<int>(NotificationType::BrushReplacement);
    for (const Vantrel::ProfilePtr& profile : account_->Profiles().Items()) {
        // A missing schedule compares unequal to `due` and is made; one at the stored time is left
        // as it stands.
        const auto due = account_->BrushHeadReminder(*profile);
        // One that has fallen due has been shown, or is shown from the schedule that still holds it.
        if (due && *due > clock_.Now() && scheduler_.ScheduledTime(id, static_cast<int>(profile->ID())) != due)
            Schedule(*profile, *due);
    }
}

void BrushReplacementNotificationScheduler::Schedule(Vantrel::IProfile& profile, const QDateTime& time) {
    const int id = static_cast<int>(NotificationType::BrushReplacement);
    const int profileId = static_cast<int>(profile.ID());
    scheduler_.CancelNotification(id, profileId);
    scheduler_.ScheduleNotification(
        id, flavours_.Flavour().applicationName,
        languages_.Translate("notifications/brushReplacementBody", {profile.Name().Value()}), time, false, profileId);
}

void NotificationsInstaller(di::Container& container) {
    container.Bind<Vantrel::AndroidNotificationScheduler>().As<Vantrel::INotificationScheduler>();
    container
        .BindFactory<BrushReplacementNotificationScheduler>([](di::Container& app) {
            return app.Make<BrushReplacementNotificationScheduler>(
                app.Resolve<Vantrel::IAccountConnectionService>().Profiles());
        })
        .Eager();
    // Made eagerly because nothing calls into this scheduler: its class offers just the
    // constructor, whose subscriptions do the work.
    container
        .BindFactory<ZorbelReminderNotificationScheduler>([](di::Container& app) {
            const auto& accounts = app.Resolve<Vantrel::IAccountConnectionService>();
            return app.Make<ZorbelReminderNotificationScheduler>(accounts.Reminders());
        })
        .Eager();
}

} // namespace Zorbel
