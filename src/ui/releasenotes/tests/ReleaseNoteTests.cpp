/*
 * Tests the release note controller first alone, resolved from a container, and then behind the
 * real popup on a sample screen. The tests prepare and inspect the same preference keys that the
 * controller uses, so each can start from any stored version.
 */
#include "foundation/preferences/KeyValueStorage.h"
#include "foundation/preferences/Toggles.h"
#include "support/TestPlayer.h"
#include "ui/releasenotes/ReleaseNotes.h"

#include <QRegularExpression>

namespace Zorbel {
namespace {

using enum ReleaseNoteActivityLabel;

enum class Event { Confirmed };

class ReleaseNotes : public testing::Test {
protected:
    // "none" tells a key that was never written from one that holds a version.
    QString Stored(ReleaseNoteActivityLabel label) { return prefs.GetString(data::EnumName(label), "none"); }

    // The player must stay the first member: the three below are initialized from it, in the order
    // of declaration.
    Testing::TestPlayer player;
    Vantrel::IPersistentKeyValueStorage& prefs = player.Resolve<Vantrel::IPersistentKeyValueStorage>();
    di::Container scope{&player.App().Container()};
    const QString appVersion = player.App().Host().application.Version();
};

TEST_F(ReleaseNotes, ShowOnlyAfterAnUpdate) {
    ReleaseNoteInstaller(scope, lastUpdatedVersion_Home, "2.10.0");
    auto& controller = scope.Resolve<IReleaseNoteController>();
    // Nothing is stored yet, so this question only records 2.10.0 as the starting point.
    EXPECT_FALSE(controller.ShouldDisplayReleaseNote());
    EXPECT_EQ(Stored(lastUpdatedVersion_Home), "2.10.0");

    // The version stored before, whether 2.10.0 is news after it, and the version stored
    // afterwards. Only the last two, which are not versions, are replaced; an older version stays
    // until the notes are marked as seen.
    const std::tuple<QString, bool, QString> cases[] = {{"2.9.3", true, "2.9.3"},  {"2.10", true, "2.10"},
                                                        {"3.0", false, "3.0"},     {"2.10.0", false, "2.10.0"},
                                                        {"1.0b", false, "2.10.0"}, {"", false, "2.10.0"}};
    for (const auto& [before, shown, after] : cases) {
        prefs.SetString("lastUpdatedVersion_Home", before);
        EXPECT_EQ(controller.ShouldDisplayReleaseNote(), shown) << before.toStdString();
        EXPECT_EQ(Stored(lastUpdatedVersion_Home), after);
    }
    EXPECT_THROW(ReleaseNoteInstaller(scope, {}, "soon"), std::invalid_argument);
}

TEST_F(ReleaseNotes, WithoutALabelEveryPlaceIsMarkedUnlessSwitchedOff) {
    // Off comes first, while the keys are still unwritten; after the other round they would hold
    // the application's version.
    for (const bool enabled : {false, true}) {
        prefs.SetInt("ReleaseNoteEnabled", enabled);
        Vantrel::ReleaseNoteToggle toggle(prefs);
        // A new container for each round, so that the controller gets this round's toggle.
        di::Container signUp(&scope);
        signUp.BindInstance(toggle);
        ReleaseNoteInstaller(signUp);
        signUp.Resolve<IReleaseNoteController>().SetLastUpdatedVersion();
        for (const auto label : data::EnumValues<ReleaseNoteActivityLabel>())
            EXPECT_EQ(Stored(label), enabled ? appVersion : "none");
    }
}

TEST_F(ReleaseNotes, ReturnUntilTheirButtonIsPressedWhichLogsHowLongTheyWereOpen) {
    // Older than the 1.0.0 that the installer assumes when no version is passed, so the notes are
    // news.
    prefs.SetString("lastUpdatedVersion_Home", "0.9");
    // Enters the screen with fresh bindings and tells whether the popup is there. Decorate comes
    // after the installer, whose controller it wraps.
    const auto enterHome = [this] {
        player.Show("ui/releasenotes/tests/SampleHome.qml", [](di::Container& container) {
            container.BindValue(AnalyticsEventMap<Event>{{Event::Confirmed, {.eventName = "Notes", .action = "BC"}}});
            container.Bind<SimpleAnalyticsEventLogger<Event>>().As<IAnalyticsEventLogger<Event>>();
            ReleaseNoteInstaller(container, lastUpdatedVersion_Home);
            container.Decorate<IReleaseNoteController, ReleaseNoteAnalyticsDecorator<Event>>(Event::Confirmed);
        });
        return player.Sees("ReleaseNotePopup");
    };
    EXPECT_TRUE(enterHome());
    // Showing the popup stores nothing, so it is back on the second visit.
    EXPECT_TRUE(enterHome());
    player.Wait(12);
    player.Tap("PopupOk");
    // A little more than the 12 waited for may be measured, so 13 passes too.
    EXPECT_TRUE(
        player.TakeLog().join("").contains(QRegularExpression("duration : 1[23].*\n - version : " + appVersion)));
    // With a label, only that place is marked.
    EXPECT_EQ(Stored(lastUpdatedVersion_ParentalDashboard), "none");
    EXPECT_FALSE(enterHome());
}

} // namespace
} // namespace Zorbel
