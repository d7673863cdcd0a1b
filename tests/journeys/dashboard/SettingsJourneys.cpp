/*
 * Plays the parents' settings through a complete game: controls are tapped by name, screens and
 * popups are awaited, and the outcome is read from the texts shown, the requests the backend
 * received and the notifications scheduled on the device. Every test gets a fresh fixture with one
 * logged-in or soon to be logged-in player, and most begin with OpenSettings, which logs in, sets
 * the flavour and walks to the Settings screen. The helpers that move between screens wait for
 * their goal, because the checks that follow look at the screen once and do not wait. Several
 * tests restart the game in the middle, so that what they read afterwards must have been kept.
 */
#include "backend/session/IAccountConnectionService.h"
#include "backend/transport/account/NotificationType.h"
#include "core/notifications/GameNotifications.h"
#include "dashboard/settings/countries/Countries.h"
#include "foundation/localization/Language.h"
#include "foundation/preferences/KeyValueStorage.h"
#include "foundation/preferences/Toggles.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "support/TestPlayer.h"
#include "support/roads/Dashboard.h"
#include "support/roads/Onboarding.h"
#include "support/roads/Startup.h"

#include <QDir>
#include <QFile>

namespace Zorbel::Testing {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using Vantrel::AppFlavour;

class SettingsJourney : public testing::Test {
protected:
    // The flavour is set after the login and before the dashboard opens, so the dashboard is
    // entered with the chosen flavour while the login still ran with the one before.
    void OpenSettings(AppFlavour flavour = AppFlavour::Zorbel) {
        StartLoggedIn(player);
        player.Resolve<Vantrel::AppFlavourToggle>().Flavour().Set(flavour);
        OpenDashboard(player);
        Go("SettingsTab", "Settings");
    }
    // The screen is named without its scene: Go("Back", "Settings") waits for
    // "ParentalDashboard/Settings". A control that leaves the dashboard, such as Logout, therefore
    // needs Tap and WaitFor instead.
    void Go(const QString& control, const QString& screen) {
        player.Tap(control);
        player.WaitFor("ParentalDashboard/" + screen);
    }
    // PopupOk is a name that many popups share, so it is the wait for the particular popup that
    // proves the right one was up.
    void Dismiss(const QString& popup) {
        player.WaitToSee(popup, 120);
        player.Tap("PopupOk");
    }
    // Like CanTap below, this looks at the screen as it is now and does not wait; the caller must
    // already have reached the screen.
    bool Offers(const QString& row) { return player.Look().Named(row, true); }
    bool CanTap(const QString& control) { return player.Look().Controls().contains(control); }
    // Takes the newest address that the launcher was given. The tap must have opened something by
    // the time it returns, as last() has nothing to give on an empty list.
    std::string OpenedBy(const QString& row) {
        player.Tap(row);
        return player.App().Host().launcher.Opened().last().toStdString();
    }
    // Keeps to the notifications that repeat daily, so a brush head's reminder, which comes once,
    // does not disturb the comparison. The times come in the order of the schedule, and the tests
    // compare them in that order.
    QStringList Reminders() {
        QStringList times;
        for (const auto& [id, notification] : player.App().Host().notifications.Scheduled()) {
            if (notification.repeatsDaily)
                times << notification.fireTime.toString("HH:mm");
        }
        return times;
    }

    // The outer braces call the constructor and the inner ones fill its options. A preference is
    // written as key=value and is there before the game first reads it.
    TestPlayer player{{.preferences = {"LastAccountIdentifier=parent@example.org"}}};
};

// Follows one language change through the open screen, the log, the next request and the About
// screen, where the language is changed once more.
TEST_F(SettingsJourney, ALanguageHoldsAtOnceAndInTheNextRequest) {
    OpenSettings();
    player.Tap("Language");
    player.Tap("Language_global/languages/FR");
    // English is the language in use, so coming back to it leaves nothing to confirm. The detour
    // by French shows that the button goes off again, not merely that it starts off.
    player.Tap("Language_global/languages/EN");
    EXPECT_FALSE(CanTap("PopupPrimary"));
    player.Tap("Language_global/languages/RU");
    player.Tap("PopupPrimary");
    // Both the label and the country's name are in the new language without the screen being
    // opened again.
    EXPECT_EQ(player.TextOf("Country"), "Страна Соединенные Штаты");
    EXPECT_FALSE(player.TakeLog().filter("EditLanguage_RUS").isEmpty());

    player.Tap("RequestData");
    Dismiss("UserDataRequestedPopup");
    // The popup has been seen by now, so the request is in the list, and the last one received is
    // the one made after the change.
    EXPECT_EQ(player.Backend().Requests().back().headers.at("accept-language"), "ru");

    Go("About", "About");
    EXPECT_THAT(player.TextOf("AboutVersion").toStdString(), testing::StartsWith("Версия 1."));
    // Here the choice takes effect as soon as the entry is tapped; the dropdown has no button to
    // confirm it, unlike the popup in the settings.
    player.Tap("LanguageDropdown");
    player.Tap("LanguageDropdown_FRA");
    EXPECT_TRUE(player.Reads("Zorbel fait du brossage un jeu"));
    EXPECT_THAT(player.TextOf("AboutVersion").toStdString(), testing::StartsWith("Version 1."));
    EXPECT_THAT(OpenedBy("PoweredByVantrel"), EndsWith("vantrel.example"));
    Go("Back", "Settings");
}

TEST_F(SettingsJourney, TheCountryDecidesOnTheShopAndTheContactPage) {
    // ZZ is a code without a name, for which CountryName gives back the code itself. It is set
    // before the settings open, so the rows are built for a country that has no shop.
    player.Resolve<Vantrel::ICurrentCountryProvider>().ChangeCountry("ZZ");
    OpenSettings();
    EXPECT_FALSE(Offers("Shop"));

    // The country is not in the list, so that even the first row is a change.
    player.Tap("Country");
    player.WaitToSee("Country_Afghanistan");
    player.Wait(1);
    EXPECT_FALSE(CanTap("PopupPrimary"));
    player.Tap("Country_Afghanistan");
    EXPECT_TRUE(CanTap("PopupPrimary"));
    // The second choice replaces the first before anything is confirmed, so the shop that opens is
    // that of the United States.
    player.Tap("Country_UnitedStates");
    player.Tap("PopupPrimary");
    EXPECT_THAT(OpenedBy("Shop"), EndsWith("/kids-toothbrushes"));

    player.Tap("Country");
    player.Tap("Country_UnitedKingdom");
    player.Tap("PopupPrimary");
    // The row that the United States brought goes away again, so it follows the latest confirmed
    // country. The contact page has a British address, while the help address is checked just by
    // its ending.
    EXPECT_FALSE(Offers("Shop"));
    EXPECT_THAT(OpenedBy("ContactUs"), EndsWith("/en-gb/contact"));
    EXPECT_THAT(OpenedBy("Help"), EndsWith("/help"));
}

TEST_F(SettingsJourney, EveryCountryHasANameAndSortsByItsLanguage) {
    auto& languages = player.Resolve<Vantrel::ICurrentLanguageProvider>();
    languages.SetLanguage(Vantrel::Language::FRA);
    // Lists the countries for one kind of build and checks on the way that none is left with its
    // bare code for a name, which is how a missing name shows.
    const auto codes = [&](bool isChinaBuild) {
        QStringList listed;
        for (const auto& [code, name] : Dashboard::ListCountries(languages, QLocale("fr"), isChinaBuild)) {
            EXPECT_NE(name, code);
            listed << code;
        }
        return listed;
    };
    EXPECT_EQ(Dashboard::CountryName("ZZ", languages), "ZZ");
    const QStringList all = codes(false);
    // In French the order is Allemagne, États-Unis, France, so DE, US, FR. Sorting by code would
    // put FR before US, and so would comparing plain characters, since É has a higher code than F;
    // the order needs the rules of the language.
    EXPECT_LT(all.indexOf("DE"), all.indexOf("US"));
    EXPECT_LT(all.indexOf("US"), all.indexOf("FR")); // États-Unis
    // The build for China lists three countries fewer, and the number is taken from the full list
    // so that the test does not depend on its length.
    EXPECT_EQ(codes(true).size(), all.size() - 3);
}

TEST_F(SettingsJourney, ChinaOffersLessAndTheSwitchesAreKept) {
    // Replaces the fixture's identifier with one that contains markup. The row must show it letter
    // by letter, not as bold text.
    player.Resolve<Vantrel::IPersistentKeyValueStorage>().SetString("LastAccountIdentifier", "<b>me</b>@example.org");
    OpenSettings(AppFlavour::ZorbelChina);
    EXPECT_FALSE(Offers("RateApp") || Offers("RequestData"));
    EXPECT_EQ(player.TextOf("AccountID"), "<b>me</b>@example.org");

    player.Tap("Music");
    player.Tap("CellularRow");
    // The toggles are resolved anew after the restart, so their values can only be ones that were
    // kept. Both taps turned a default round: music is now off and cellular download on.
    player.Restart();
    EXPECT_FALSE(player.Resolve<Vantrel::MusicToggle>().Enabled());
    EXPECT_TRUE(player.Resolve<Vantrel::DownloadOnCellularToggle>().Enabled());
}

TEST_F(SettingsJourney, RemindersNeedThePermissionButNoServiceAndEndWithTheLogout) {
    OpenSettings();
    // The backend stays stopped to the end of the test, so switching a reminder, changing its time
    // and logging out all have to work without it.
    player.Backend().Stop();
    player.SetDevice("notifications", "denied");
    // A plain tap, not Go: with the permission denied a popup comes in place of the Reminders
    // screen.
    player.Tap("Reminders");
    Dismiss("NotificationPermissionPopup");

    player.SetDevice("notifications", "granted");
    Go("Reminders", "Reminders");
    EXPECT_THAT(Reminders(), IsEmpty());
    player.Tap("EveningSwitch");
    EXPECT_THAT(Reminders(), ElementsAre("19:30"));
    Go("Back", "Settings");

    // The screen is left and opened again before the time is changed, so the change starts from
    // the reminder as it was kept.
    Go("Reminders", "Reminders");
    player.Tap("EveningTime");
    // The hour is picked from a twelve-hour face and the half of the day stays: 19:30 is half past
    // seven in the evening, and choosing 8 gives 8 + 12 = 20, so 20:30 with the minutes untouched.
    player.Tap("hour_8");
    player.Tap("PopupPrimary");
    EXPECT_THAT(Reminders(), ElementsAre("20:30"));
    Go("Back", "Settings");

    player.Tap("Logout");
    player.WaitFor("Onboarding");
    // Logging out takes the reminders off the device's schedule, even though the backend cannot be
    // reached.
    EXPECT_THAT(Reminders(), IsEmpty());
}

TEST_F(SettingsJourney, RemindersComeBackWithTheAccountAndSpeakTheGamesLanguage) {
    OpenSettings();
    player.SetDevice("notifications", "granted");
    Go("Reminders", "Reminders");
    for (const char* reminder : {"MorningSwitch", "NoonSwitch", "EveningSwitch"})
        player.Tap(reminder);
    // The default times, in the order in which the schedule gives them. This list is the yardstick
    // for every later return of the reminders.
    const QStringList all = {"07:30", "13:00", "19:30"};
    EXPECT_EQ(Reminders(), all);
    Go("Back", "Settings");
    // Picks the same notifications as Reminders(), but their texts. It asks the player again at
    // each call, so it can be used after a restart.
    const auto texts = [&] {
        QStringList seen;
        for (const auto& [id, notification] : player.App().Host().notifications.Scheduled()) {
            if (notification.repeatsDaily)
                seen << notification.text;
        }
        return seen;
    };
    const QString english = texts().value(0);

    // The family's own logout, then the backend's ending of the login; each time the same account comes back.
    for (const bool byTheBackend : {false, true}) {
        if (byTheBackend) {
            player.Clock().Advance(std::chrono::hours(2));
            // The failure is queued before the restart because the login is refreshed while the
            // game starts. The refusal ends the login, and the family learns it from
            // SignedOutPopup.
            player.Backend().FailNext({.target = "refresh_token/", .status = 401, .body = Service::ErrorBody(401, 24)});
            player.Restart();
            PassStartup(player);
            player.WaitToSee("SignedOutPopup");
            player.Tap("PopupSecondary");
        } else {
            player.Tap("Logout");
            player.WaitFor("Onboarding");
        }
        // Both ways of losing the login clear the schedule. Without this check the next one could
        // pass on reminders that had simply never gone.
        EXPECT_THAT(Reminders(), IsEmpty()) << byTheBackend;
        LogInByMagicLink(player);
        EXPECT_EQ(Reminders(), all) << "as the kept records say, " << byTheBackend;
        player.Restart();
        PassStartup(player);
        EXPECT_EQ(Reminders(), all) << "after a restart, " << byTheBackend;
    }

    // A brush head's reminder, months ahead, is told again in the new language at its own time.
    const Vantrel::ProfilePtr child =
        player.Resolve<Vantrel::IAccountConnectionService>().Profiles().Value()->Profiles().Items().front();
    player.Resolve<BrushReplacementNotificationScheduler>().ScheduleNotification(*child);
    // As the scheduler numbers it: in unsigned arithmetic, which wraps where a large id times ten would overflow.
    const int brushHeadId = static_cast<int>(static_cast<unsigned>(child->ID()) * 10U +
                                             static_cast<unsigned>(Vantrel::NotificationType::BrushReplacement));
    // Looks the notification up afresh at each call, so it sees a rescheduled one. at() throws
    // when the id is not scheduled. The id can wrap: for a child numbered 500,000,000 the product
    // 5,000,000,000 becomes 705,032,704 in 32 bits, before the type is added.
    const auto brushHead = [&] { return player.App().Host().notifications.Scheduled().at(brushHeadId); };
    // A copy, not a reference, as the entry in the schedule is about to change.
    const host::Notification before = brushHead();

    auto& languages = player.Resolve<Vantrel::ICurrentLanguageProvider>();
    languages.SetLanguage(Vantrel::Language::RUS);
    // The parentheses make a list of three equal texts, one for each daily reminder.
    const QStringList russian(3, languages.GetTranslation("reminders/notification"));
    EXPECT_NE(russian.front(), english);
    EXPECT_EQ(texts(), russian);
    const QString russianBrushHead = languages.Translate("notifications/brushReplacementBody", {child->Name().Value()});
    EXPECT_NE(before.text, russianBrushHead);
    EXPECT_EQ(brushHead().text, russianBrushHead);
    // The text is new but the moment is the old one: a change of language must not start the
    // months of waiting over again.
    EXPECT_EQ(brushHead().fireTime, before.fireTime);
    player.Restart();
    PassStartup(player);
    EXPECT_EQ(texts(), russian) << "after a restart";
    EXPECT_EQ(brushHead().text, russianBrushHead) << "after a restart";

    // A schedule that cannot be read is set aside, and what the game holds is scheduled again.
    player.Close();
    // The file is spoilt between Close and Open, so no running game can write over it and the next
    // start is the first to read it.
    QFile spoilt(player.DataFolder() + "/notifications.json");
    ASSERT_TRUE(spoilt.exists());
    ASSERT_TRUE(spoilt.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // An array that breaks off before its first value, so it cannot be parsed. The steps before
    // use ASSERT, because with an intact file the rest would pass without testing anything.
    spoilt.write("[{\"id\": ");
    spoilt.close();
    player.Open();
    PassStartup(player);
    EXPECT_EQ(Reminders(), all) << "after a spoilt schedule";
    EXPECT_EQ(texts(), russian);
    // ASSERT rather than EXPECT: the lines below call brushHead(), which throws if the id is
    // missing.
    ASSERT_TRUE(player.App().Host().notifications.Scheduled().contains(brushHeadId)) << "after a spoilt schedule";
    EXPECT_EQ(brushHead().fireTime, before.fireTime);
    EXPECT_EQ(brushHead().text, russianBrushHead);
}

TEST_F(SettingsJourney, ADataRequestHoldsTheScreenUntilItFailsOrIsSent) {
    OpenSettings();
    // Two stalls, for the request and the second attempt that follows it. The first tap uses up
    // both, so the next RequestData gets through.
    player.Backend().FailNext({.kind = Service::Fault::Kind::Stall, .times = 2});
    player.Tap("RequestData");
    player.WaitToSee("Loader");
    // While the loader is up there is not a single control to tap, so the request cannot be sent
    // twice or the screen left.
    EXPECT_THAT(player.Look().Controls(), IsEmpty());
    Dismiss("NetworkErrorPopup");

    player.Tap("RequestData");
    player.WaitToSee("UserDataRequestedPopup");
    EXPECT_TRUE(player.TextOf("UserDataRequestedPopup").contains("parent@example.org"));
    EXPECT_EQ(player.Backend().Outbox().back().kind, "data");
    player.Tap("PopupOk");
    player.Tap("Back");
    player.WaitFor("Home");
}

TEST_F(SettingsJourney, AnAccountIsDeletedOnlyWhenConfirmedAndTheServiceAgrees) {
    OpenSettings();
    player.Tap("DeleteAccount");
    // The secondary button turns the deletion down, and no DELETE may have gone out.
    player.Tap("PopupSecondary");
    EXPECT_THAT(player.Backend().Requests("DELETE"), IsEmpty());

    // Only the backend's own refusal says that nothing was deleted. Without its answer to the deletion or to the copy
    // sent at once, the family hears that there was none, and the account stays until a copy is answered.
    const std::pair<Service::Fault, const char*> failures[] = {
        {{.method = "DELETE", .body = Service::ErrorBody(500, 3)}, "AccountNotDeletedPopup"},
        {{.method = "DELETE", .status = 200, .body = "<html><body>Log in to the Wi-Fi</body></html>", .times = 2},
         "NetworkErrorPopup"},
        {{.method = "DELETE", .kind = Service::Fault::Kind::Stall, .times = 2}, "NetworkErrorPopup"},
        {{.method = "DELETE", .kind = Service::Fault::Kind::CutAfterStoring, .times = 2}, "NetworkErrorPopup"},
    };
    for (const auto& [fault, popup] : failures) {
        player.Backend().FailNext(fault);
        player.Tap("DeleteAccount");
        player.Tap("PopupPrimary");
        player.WaitToSee(popup, 120);
        // Compares two truths, so it checks both directions: the sentence must be there for the
        // refusal and must be absent for the failures that leave the outcome open.
        EXPECT_EQ(player.Reads("Nothing was deleted"), popup == std::string("AccountNotDeletedPopup")) << popup;
        player.Tap("PopupOk");
        EXPECT_EQ(player.Screen(), "Settings") << popup;
        EXPECT_TRUE(player.Resolve<Vantrel::IAccountConnectionService>().CurrentAccount().Value()) << popup;
    }

    // Written just before the last attempt, so that the fallback "gone" below can only mean that
    // the finished deletion removed the key.
    auto& preferences = player.Resolve<Vantrel::IPersistentKeyValueStorage>();
    preferences.SetString("LastAccountIdentifier", "parent@example.org");
    // The last deletion was made: its copy now gets the answer that it got, and the deletion is finished.
    player.Tap("DeleteAccount");
    player.Tap("PopupPrimary");
    player.WaitFor("Onboarding");
    // The refusal is one request, the three other failures are two each, and the last attempt is
    // one: 1 + 3 * 2 + 1 = 8.
    EXPECT_EQ(player.Backend().Requests("DELETE").size(), 8);
    EXPECT_EQ(preferences.GetString("LastAccountIdentifier", "gone"), "gone");
    EXPECT_TRUE(QDir(player.DataFolder()).entryList({"AppDatabase.db.kept-*"}).isEmpty()) << "nothing is kept";
    // Leaves time for a late popup: a family that deleted its own account must not be told that it
    // was signed out.
    player.Wait(5);
    EXPECT_FALSE(player.Sees("SignedOutPopup"));
}

TEST_F(SettingsJourney, ATipLeadsBackToItsOwnList) {
    OpenSettings();
    Go("TipsTab", "TipSelection");
    const std::tuple<QString, QString, QString, QString> lists[] = {
        {"HowToPlay", "monsters", "HTP_monsters", "GoBackToHowToPlay"},
        {"Troubleshoot", "light", "Tips_light", "GoBackToTroubleshoot"}};
    for (const auto& [list, tip, screenName, wayBack] : lists) {
        Go(list, "TipList");
        Go("Tip_" + tip, "TipDetail");
        Go("GotIt", "TipList");
        // Both lists are called TipList, so the screen's name does not tell them apart. The tip's
        // own row does, together with the way back that was logged.
        player.WaitToSee("Tip_" + tip);
        const QString log = player.TakeLog().join('\n');
        EXPECT_TRUE(log.contains("Logging screen " + screenName) && log.contains(wayBack)) << log.toStdString();
        Go("Back", "TipSelection");
    }
}

TEST_F(SettingsJourney, TestersHaveAScreenOfOptionsInTheFamilysLanguage) {
    // Both toggles are set before the login, so the dashboard already opens for a tester.
    player.Resolve<Vantrel::BetaTestToggle>().ForceAs(Vantrel::ForcedState::On);
    player.Resolve<Vantrel::BrushingAlertThresholdToggle>().AlertTreshold().Set(Vantrel::BrushAlertTreshold::_0);
    StartLoggedIn(player);
    OpenDashboard(player);
    Go("BetaTest", "BetaTest");
    EXPECT_TRUE(player.Reads("New positioning tips"));
    EXPECT_EQ(player.TextOf("BrushalertthresholdValue"), "Default (10 s)") << "what the first value does";
    EXPECT_EQ(player.TextOf("BrushingtipsdurationValue"), "9 s");
    Go("Back", "DetailedProfileList");

    player.Resolve<Vantrel::ICurrentLanguageProvider>().SetLanguage(Vantrel::Language::RUS);
    // The screen is opened anew after the change of language, and the values, their units and the
    // word for the default must all be translated.
    Go("BetaTest", "BetaTest");
    EXPECT_TRUE(player.Reads("Новые подсказки по положению"));
    EXPECT_EQ(player.TextOf("BrushalertthresholdValue"), "По умолчанию (10 с)");
    EXPECT_EQ(player.TextOf("NewpositioningtipsValue"), "По умолчанию (Вкл.)");
}

} // namespace
} // namespace Zorbel::Testing
