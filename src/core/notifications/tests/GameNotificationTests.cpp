/*
 * Runs the two schedulers against a simulated device and reads back what it holds through
 * `scheduled`. The permission has to be set before a reminder scheduler is made, since its
 * constructor asks for it once. The tests then change the date, the account or the reminders and
 * compare what is scheduled.
 */
#include "backend/session/IRemindersFacade.h"
#include "core/locale/LocalizationInstaller.h"
#include "core/notifications/GameNotifications.h"
#include "core/variants/Flavours.h"
#include "foundation/localization/Language.h"
#include "foundation/notifications/NotificationScheduler.h"
#include "platform/di/Container.h"
#include "platform/host/tests/HostFixture.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "playerdata/profiles/ReactiveProfile.h"

namespace Zorbel {
namespace {

// `anyActive` starts as true, so that logging in takes the call back away. `Reminders` is empty,
// so no daily notification enters the counts.
struct FakeReminders : Vantrel::IRemindersFacade {
    const rx::ReadOnlyReactiveProperty<bool>& IsAnyDailyReminderActive() const override { return anyActive; }
    void Save(const QDateTime&, Vantrel::NotificationType, bool, const std::function<void()>&) override {}
    std::vector<Vantrel::DailyReminder> Reminders() const override { return {}; }

    rx::ReactiveProperty<bool> anyActive{true};
};

struct GameNotificationTest : host::HostFixture {
    GameNotificationTest() {
        device->Set("locale", "en_US");
        device->Install(container);
        container.BindInstance(clock);
        Vantrel::FeatureToggleInstaller(container);
        LocalizationInstaller(container);
        FlavourInstaller(container);
        NotificationsInstaller(container);
    }

    di::Container container;
    std::shared_ptr<FakeReminders> reminders = std::make_shared<FakeReminders>();
    rx::ReactiveProperty<std::shared_ptr<Vantrel::IRemindersFacade>> current;
    const std::map<int, host::Notification>& scheduled = device->notifications.Scheduled();
};

TEST_F(GameNotificationTest, TheCallBackStandsOnlyWhileNoDailyReminderIsOn) {
    const auto scheduler = container.Make<ZorbelReminderNotificationScheduler>(current);
    // The clock starts on 2 March 2026, and three days are added to its date.
    EXPECT_EQ(scheduled.at(0).fireTime, QDateTime({2026, 3, 5}, {18, 0}));
    EXPECT_EQ(scheduled.at(1).title, "The monsters are back!");

    current.Set(reminders);
    EXPECT_TRUE(scheduled.empty());
    device->Set("date", "2026-03-10T20:00");
    reminders->anyActive.Set(false);
    EXPECT_EQ(scheduled.at(1).fireTime, QDateTime({2026, 3, 17}, {18, 0}));

    // The old account's switch is turned on after the logout. Were it still followed, both call
    // backs would be cancelled.
    current.Set(nullptr);
    reminders->anyActive.Set(true);
    EXPECT_EQ(scheduled.size(), 2) << "A past account has no say";
}

TEST_F(GameNotificationTest, WithoutPermissionOnlyTheBrushReminderIsScheduledAndOnlyOnce) {
    device->Set("notifications", "denied");
    // Denied permission keeps this one from scheduling, so the single entry found below is the
    // brush reminder.
    const auto scheduler = container.Make<ZorbelReminderNotificationScheduler>(current);
    Vantrel::ReactiveProfile profile({.id = 42}, clock.Now());
    profile.Name().Set("Mia");
    const rx::ReactiveProperty<std::shared_ptr<Vantrel::IProfileFacade>> noAccount;
    const auto brushesMade = container.Make<BrushReplacementNotificationScheduler>(noAccount.AsObservable());
    auto& brushes = *brushesMade;
    brushes.ScheduleNotification(profile);
    // Three months from 30 November would be 30 February, so the reminder falls on the 28th. It
    // replaces the first one.
    device->Set("date", "2026-11-30T08:00");
    brushes.ScheduleNotification(profile);

    ASSERT_EQ(scheduled.size(), 1);
    EXPECT_EQ(scheduled.at(425).fireTime, QDateTime({2027, 2, 28}, {8, 0}));
    EXPECT_TRUE(scheduled.at(425).text.startsWith("Mia’s"));
}

} // namespace
} // namespace Zorbel
