/*
 * Shows sample menus over three hand-made options, compares the titles and order of the rows, then
 * taps buttons and checks that the taps reach the options.
 */
#include "devtools/menu/Option.h"
#include "support/TestPlayer.h"

#include <QRegularExpression>

namespace Zorbel::DevTools {
namespace {

struct Note : IOption {
    QString Title() const override { return "A note & <b>no markup</b>"; }
};

struct Counter : IValueListOption {
    QString Title() const override { return "Counter <size=25>(small)</size>"; }
    void Next() override { ++count; }
    void Previous() override { --count; }
    QString ToString() const override { return QString::number(count); }
    int count = 0;
};

struct Button : IActionOption {
    QString Title() const override { return "Button"; }
    void Perform() override { ++performed; }
    int performed = 0;
};

TEST(OptionRows, FollowTheBindingOrderWithTheKindOfEachOptionAndThenTheGlobalOnes) {
    Counter counter;
    Note note;
    Button button;
    Testing::TestPlayer player;
    player.Show("devtools/menu/tests/SampleMenus.qml", [&](di::Container& container) {
        container.BindInstance(counter).As<IOption>();
        container.BindInstance(note).As<IOption>();
        container.BindInstance(button).As<IOption>();
    });

    // Leaves out the values of the rows, a language, "Off" or a number, so that only titles are
    // compared.
    QStringList texts = player.Look().Texts().filter(QRegularExpression("^(?!ENG$|Off$|\\d+$)"));
    // The version differs between builds, so just its form is checked.
    texts.replaceInStrings(QRegularExpression("^Version \\S+_\\d+$"), "Version");
    const QStringList rows = {"Counter (small)", "A note & <b>no markup</b>", "Button"};
    // The three bound options come twice with the global ones between: two lists show them, and
    // only the first adds the global rows.
    EXPECT_EQ(texts, rows + QStringList({"Language", "Debug mode", "Version"}) + rows)
        << texts.join(" | ").toStdString();

    player.Tap("CounterNext");
    player.Tap("CounterNext");
    EXPECT_EQ(counter.count, 2);
    EXPECT_EQ(player.TextOf("CounterValue"), "2");
    player.Tap("Button");
    EXPECT_EQ(button.performed, 1);
}

} // namespace
} // namespace Zorbel::DevTools
