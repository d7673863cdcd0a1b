/*
 * Taps through the reminder rows on a test device and compares three results: the notifications
 * scheduled, the reminders saved and the events logged. Most tests go through the fixture's Show,
 * which binds the real controller, wrapped in its analytics decorator, to a store in memory and
 * then fills the list. All rows start switched off unless a test passes known reminders.
 */
#include "foundation/localization/Language.h"
#include "support/TestPlayer.h"
#include "ui/reminders/ReminderLineController.h"
#include "ui/reminders/ReminderList.h"

#include <QRegularExpression>

namespace Zorbel {
namespace {

using enum Vantrel::NotificationType;
using testing::ElementsAre;

// Unmapped has no entry in the map that Show binds, so with it the rows must work without an event
// to log.
enum class Event { Edit, Unmapped };

// Keeps the latest save of each kind as text, such as "08:30 off". The callback runs within Save,
// as the controller's references require, and before the entry is written.
class StoredReminders : public Vantrel::IRemindersFacade {
public:
    const rx::ReadOnlyReactiveProperty<bool>& IsAnyDailyReminderActive() const override { return anyActive_; }
    std::vector<Vantrel::DailyReminder> Reminders() const override { return {}; }
    void Save(const QDateTime& time, Vantrel::NotificationType type, bool active,
              const std::function<void()>& alongside) override {
        if (alongside)
            alongside();
        saved[type] = time.toString("HH:mm") + (active ? " on" : " off");
    }

    std::map<Vantrel::NotificationType, QString> saved;

private:
    rx::ReactiveProperty<bool> anyActive_;
};

class Reminders : public testing::Test {
protected:
    void Show(Event event, const std::vector<Vantrel::DailyReminder>& known = {}) {
        const auto bindings = [this, event](di::Container& container) {
            container.BindInstance<Vantrel::IRemindersFacade>(stored);
            container.BindValue(AnalyticsEventMap<Event>{{Event::Edit, {.eventName = "Edit", .action = "BC"}}});
            container.Bind<SimpleAnalyticsEventLogger<Event>>().As<IAnalyticsEventLogger<Event>>();
            container.Bind<ReminderLineController>().As<IReminderLineController>();
            container.Decorate<IReminderLineController, ReminderLineAnalyticsDecorator<Event>>(event);
        };
        player.Show("ui/reminders/tests/SampleReminders.qml", bindings).Find<ReminderList>()->Fill(known, false);
    }

    // Leaves out notifications that do not repeat daily, so a reminder scheduled for one day only
    // would fail the tests.
    QStringList Scheduled() {
        QStringList times;
        for (const auto& [id, notification] : player.App().Host().notifications.Scheduled()) {
            if (notification.repeatsDaily)
                times << notification.fireTime.toString("HH:mm");
        }
        return times;
    }

    // Taking the log empties it, so each call returns only what was logged since the last one.
    QStringList Logged() { return player.TakeLog().filter("BC_Edit"); }

    StoredReminders stored;
    Testing::TestPlayer player{{.device = {"notifications=granted"}}};
};

TEST_F(Reminders, OnlyAnActiveRowSchedulesButEveryRowIsSaved) {
    Show(Event::Edit);
    // Showing the list is enough to save all three kinds.
    EXPECT_EQ(stored.saved.size(), 3);

    player.Tap("MorningTime");
    player.Tap("hour_8");
    // Morning hours run from 5 to 11, all before noon, so there is no second period to choose.
    EXPECT_FALSE(player.Sees("period_1"));
    player.Tap("PopupPrimary");
    // The default 07:30 with its hour turned to 8. The row is off, so the new time is saved but
    // neither scheduled nor logged.
    EXPECT_EQ(stored.saved[Morning], "08:30 off");
    EXPECT_THAT(Scheduled(), ElementsAre());
    EXPECT_THAT(Logged(), ElementsAre());

    player.Tap("MorningSwitch");
    EXPECT_THAT(Scheduled(), ElementsAre("08:30"));
    // The date and the time in full, as the device writes them.
    EXPECT_TRUE(Logged().join("").contains(QRegularExpression(R"(BC_Edit_Morning_\d+/\d+/\d+ 8:30:00 AM_ACTIVATE$)")));

    player.Tap("MorningTime");
    player.Tap("minute_5");
    player.Tap("PopupPrimary");
    // A single entry shows that the notification for 08:30 was cancelled and not left beside the
    // new one.
    EXPECT_THAT(Scheduled(), ElementsAre("08:05"));
    EXPECT_TRUE(player.Reads("08:05 AM"));

    player.Tap("MorningSwitch");
    EXPECT_THAT(Scheduled(), ElementsAre());
    EXPECT_EQ(stored.saved[Morning], "08:05 off");
    // Entry 0 is the change of time. It is logged once, because the inner controller cancels and
    // schedules through its own methods and not through the decorator; entry 1 is the switching
    // off.
    EXPECT_TRUE(Logged().value(1).endsWith("_DEACTIVATE"));
}

TEST_F(Reminders, ARangeAcrossNoonKeepsHourAndPeriodTogether) {
    Show(Event::Unmapped, {{Noon, QDateTime({2024, 1, 1}, {13, 0}), true}});
    // The cases build on each other, beginning at 13:00. Hour 11 in the afternoon would be 23:00,
    // so the period gives way and it becomes 11:00; hour 0 then moves on to 12:00. Turning the
    // period makes the hour give way: back to 11:00, then up to 16:00. Hour 2 fits the afternoon
    // as it is.
    const std::pair<QString, QString> cases[] = {
        {"hour_11", "11:00"}, {"hour_0", "12:00"}, {"period_0", "11:00"}, {"period_1", "16:00"}, {"hour_2", "14:00"}};
    for (const auto& [option, time] : cases) {
        player.Tap("NoonTime");
        player.Tap(option);
        // The row is active, so each confirmed time replaces the one scheduled before.
        player.Tap("PopupPrimary");
        EXPECT_THAT(Scheduled(), ElementsAre(time)) << option.toStdString();
    }
}

TEST(RemindersInChinese, NameTheHalvesOfTheDayAsTheTimesBesideThemDo) {
    Testing::TestPlayer player{{.device = {"notifications=granted", "locale=zh_CN"}}};
    player.Resolve<Vantrel::ICurrentLanguageProvider>().SetLanguage(Vantrel::Language::CHI);
    StoredReminders stored;
    player
        .Show("ui/reminders/tests/SampleReminders.qml",
              [&stored](di::Container& container) {
                  // No analytics here: the rows report to the controller directly.
                  container.BindInstance<Vantrel::IRemindersFacade>(stored);
                  container.Bind<ReminderLineController>().As<IReminderLineController>();
              })
        .Find<ReminderList>()
        ->Fill({{Noon, QDateTime({2024, 1, 1}, {13, 0}), true}}, false);
    // The row's time and the wheel of periods must use the same words for the halves of the day.
    EXPECT_TRUE(player.Reads("01:00 下午"));
    player.Tap("NoonTime");
    EXPECT_EQ(player.TextOf("period_0"), "上午");
    EXPECT_EQ(player.TextOf("period_1"), "下午");
}

TEST_F(Reminders, RussianCountsTwentyFourHoursAndCancelChangesNothing) {
    player.Resolve<Vantrel::ICurrentLanguageProvider>().SetLanguage(Vantrel::Language::RUS);
    Show(Event::Edit);
    // The same choice is cancelled first and confirmed second. After the cancel the record still
    // holds the default 19:30 from the setting up; confirming changes the hour and keeps the
    // minutes.
    for (const auto& [button, saved] : {std::pair("PopupSecondary", "19:30 off"), {"PopupPrimary", "21:30 off"}}) {
        player.Tap("EveningTime");
        player.Tap("hour_21");
        // On a 24-hour clock there is no wheel for the period.
        EXPECT_FALSE(player.Sees("period"));
        player.Tap(button);
        EXPECT_EQ(stored.saved[Evening], saved);
    }
}

} // namespace
} // namespace Zorbel
