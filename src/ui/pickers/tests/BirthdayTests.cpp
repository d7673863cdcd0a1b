/*
 * Plays the birthday field and its popup by taps, drags and keys, with the device's date given as
 * 15 June 2024 so that today and the reach of the year wheel are known. `Open` shows the sample,
 * presets a date if there is one and opens the popup. The tests then turn wheels, confirm or
 * leave, and read the birthday from the field.
 */
#include "foundation/localization/Language.h"
#include "foundation/preferences/Toggles.h"
#include "support/TestPlayer.h"
#include "ui/pickers/BirthdayField.h"

namespace Zorbel {
namespace {

using enum Vantrel::Language;

class Birthday : public testing::Test {
protected:
    BirthdayField& Open(const std::optional<QDate>& preset) {
        auto& field = *player.Show("ui/pickers/tests/SampleBirthday.qml").Find<BirthdayField>();
        if (preset)
            field.SetBirthday(preset->startOfDay());
        player.Tap("Birthday");
        player.Wait(0.6);
        return field;
    }

    QString ColumnOrder() {
        // The map sorts by horizontal position, so walking it reads the wheels from left to right,
        // as in "mdy".
        std::map<qreal, QString> byPlace;
        for (const QString name : {"day", "month", "year"})
            byPlace[player.WaitToSee(name).x()] = name;
        QString order;
        for (const auto& [x, name] : byPlace)
            order += name.front();
        return order;
    }

    bool CanConfirm() {
        const bool enabled = player.WaitToSee("PopupPrimary").isEnabled();
        // The error must be visible exactly when the button is disabled, so each call checks both.
        EXPECT_NE(player.Sees("BirthdayError"), enabled);
        return enabled;
    }

    Testing::TestPlayer player{{.device = {"date=2024-06-15T10:00"}}};
};

TEST_F(Birthday, ALeapDayIsChosenInEachLanguagesOrder) {
    const std::tuple<Vantrel::Language, QString, QString> cases[] = {
        {ENG, "mdy", "February 29, 2020"}, {SPA, "mdy", "febrero 29, 2020"}, {CHI, "ymd", "2020 二月 29"},
        {FRA, "dmy", "29 février 2020"},   {RUS, "dmy", "29 февраля 2020"},
    };
    for (const auto& [language, order, written] : cases) {
        // Set before `Open`, because the popup reads the language when it builds its wheels.
        player.Resolve<Vantrel::ICurrentLanguageProvider>().SetLanguage(language);
        BirthdayField& field = Open(QDate(2019, 3, 28));
        EXPECT_EQ(ColumnOrder(), order);
        // From 28 March 2019 this gives 28 February. Day 29 then makes a date that 2019 lacks, and
        // the year 2020 makes it real.
        player.Tap("month_2");
        player.Tap("day_29");
        EXPECT_FALSE(CanConfirm());
        player.Tap("year_2020");
        player.Tap("PopupPrimary");
        EXPECT_EQ(field.Birthday()->date(), QDate(2020, 2, 29));
        EXPECT_EQ(field.text(), written);
    }
}

TEST_F(Birthday, TomorrowIsRefusedAndTodayAccepted) {
    BirthdayField& field = Open({});
    EXPECT_TRUE(CanConfirm());
    // This turns to the 16th, one day after the clock's date. The step back must make the popup
    // valid again.
    player.Wheel("day", -1);
    EXPECT_FALSE(CanConfirm());
    player.Wheel("day", 1);
    EXPECT_TRUE(CanConfirm());
    player.Tap("PopupSecondary");
    EXPECT_FALSE(field.Birthday());
}

TEST_F(Birthday, WheelsTurnByDraggingAndByKeys) {
    BirthdayField& field = Open(QDate(2018, 5, 10));
    player.Drag("year", {0, -270}, 4);
    player.Wait(1);
    // Once round the three wheels and two buttons, and not out of the popup.
    for (int presses = 0; presses < 6; ++presses)
        player.Press(Qt::Key_Tab);
    // This key moves the month from May to June; the drag has already moved the year from 2018 to
    // 2020.
    player.Press(Qt::Key_Down);
    player.Tap("PopupPrimary");
    EXPECT_EQ(field.Birthday()->date(), QDate(2020, 6, 10));
}

TEST_F(Birthday, AYearBeyondTheWheelReturnsWhatTheWheelShows) {
    // The wheel starts at 2024 - 18 = 2006, the key nearest to 1990. Confirming without a turn
    // must return that year, not the preset one.
    BirthdayField& field = Open(QDate(1990, 5, 10));
    player.Tap("PopupPrimary");
    EXPECT_EQ(field.Birthday()->date(), QDate(2006, 5, 10));
}

TEST_F(Birthday, CanBeClearedOnlyOutsideChina) {
    Open({});
    player.Tap("PopupPrimary");
    EXPECT_FALSE(player.Sees("BirthdayClear"));

    // The field reads the flavour once, when it is created, so the change has to come before the
    // next `Open`.
    player.Resolve<Vantrel::AppFlavourToggle>().Flavour().Set(Vantrel::AppFlavour::Zorbel);
    BirthdayField& field = Open({});
    player.Tap("PopupPrimary");
    player.Tap("BirthdayClear");
    EXPECT_FALSE(field.Birthday());
}

} // namespace
} // namespace Zorbel
