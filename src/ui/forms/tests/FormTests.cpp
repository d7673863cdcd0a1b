/*
 * Drives sample blueprints by key, tap and wheel, and checks both what the player sees and what
 * the C++ nodes hold. Tests of the whole form share a fixture that shows it afresh for each; the
 * others make a player of their own, for another window size or another sample.
 */
#include "foundation/preferences/Toggles.h"
#include "foundation/text/TextBindings.h"
#include "support/TestPlayer.h"
#include "ui/colors/FavoriteColorInput.h"
#include "ui/forms/Fields.h"
#include "ui/forms/ListSelector.h"

namespace Zorbel {
namespace {

using testing::ElementsAre;

class Form : public testing::Test {
protected:
    Testing::TestPlayer player;
    // Shown through `player`, so it has to stay declared after it.
    engine::Node& form = player.Show("ui/forms/tests/SampleForm.qml");
};

TEST_F(Form, IsFilledInByKeyboardAlone) {
    FormField& name = *form.Find<FormField>();
    name.text.Set("Preset");
    EXPECT_TRUE(player.Reads("Preset"));

    player.Type("Name", "Мия");
    player.Press(Qt::Key_Return);
    // The preset is gone: what is typed takes its place and is not added to it.
    EXPECT_EQ(name.text(), "Мия");
    EXPECT_EQ(form.property("accepted"), 1);

    player.Press(Qt::Key_Tab);
    // Seven digits are pressed, but the code field holds six, so the last must be dropped.
    for (const QChar digit : QString("1234567"))
        player.Press(static_cast<Qt::Key>(digit.unicode()), digit);
    EXPECT_EQ(form.findChild<FormField*>("Code")->text(), "123456");

    player.Press(Qt::Key_Tab);
    player.Press(Qt::Key_Space, " ");
    EXPECT_TRUE(form.Find<Checkbox>()->checked());

    // Typing must not cut the tie between the property and the field: a value set from code
    // afterwards still has to show.
    name.text.Set("Again");
    EXPECT_TRUE(player.Reads("Again"));
}

TEST(ParentPage, ScrollsByTabAndByWheel) {
    // In a window of this size Last starts out of sight, so moving the focus to it has to scroll
    // the page.
    Testing::TestPlayer player({.windowSize = {432, 768}});
    engine::Node& form = player.Show("ui/forms/tests/SampleForm.qml");
    ASSERT_FALSE(player.Sees("Last"));
    player.Tap("Name");
    // The limit of 20 presses makes a broken tab order fail the test instead of looping for ever.
    for (int presses = 0; presses < 20 && !form.findChild<QQuickItem*>("Last")->hasActiveFocus(); ++presses)
        player.Press(Qt::Key_Tab);
    EXPECT_THAT(player.Look().Controls(), testing::Contains("Last"));

    player.Wheel("Last", 10);
    // Last still has the focus, which must not pull it back into view during the wait.
    player.Wait(2);
    EXPECT_FALSE(player.Sees("Last"));
}

TEST_F(Form, AShakeSwingsBothWaysAndEndsAtRestEvenWhenRestarted) {
    FormField& name = *form.Find<FormField>();
    // Mapped to the form, so that the transform of the shake counts; the node's own x would not
    // show it.
    const qreal rest = name.mapToItem(&form, {}).x();
    name.PlayError();
    player.Wait(0.15);
    // At 0.15 s the first swing, of 0.1 s, is over, so the restart comes while the node is on its
    // way back.
    name.PlayError();

    std::vector<qreal> offsets;
    // The samples cover 0.8 s, longer than the 0.6 s of a shake, so the last one must be at rest.
    for (int sample = 0; sample < 20; ++sample) {
        player.Wait(0.04);
        offsets.push_back(name.mapToItem(&form, {}).x() - rest);
    }
    // No swing gets to the full 22, as each step covers only a share of the way left: five steps
    // of 0.1 come to about 9, and the longer swing back to about -19.
    EXPECT_NEAR(std::ranges::min(offsets), -18, 4);
    EXPECT_NEAR(std::ranges::max(offsets), 9, 4);
    EXPECT_NEAR(offsets.back(), 0, 0.001);
}

TEST_F(Form, SwitchStepperDropDownAndColoursAnswerTaps) {
    std::vector<bool> states;
    form.Find<RadioButton>()->State().Subscribe(form.Life(), [&](bool state) { states.push_back(state); });
    player.Tap("Switch");
    EXPECT_TRUE(player.Reads("On"));
    form.Find<RadioButton>()->SetValue(false);
    // The first false is the value on subscribing, the tap adds true, and SetValue adds the last
    // false.
    EXPECT_THAT(states, ElementsAre(false, true, false));

    player.Tap("StepsMinus");
    // One tap has brought the stepper to its lowest, where minus can no longer be tapped.
    EXPECT_THROW(player.Tap("StepsMinus"), Testing::PlayerError);
    player.Tap("StepsPlus");
    EXPECT_EQ(form.property("steps"), 1);

    ListSelector& languages = *form.Find<ListSelector>();
    languages.Init({"FRA", "ENG", "SPA"}, 1);
    player.Tap("Language");
    player.Tap("Language_SPA");
    EXPECT_EQ(languages.SelectedIndex().Value(), 2);
    EXPECT_FALSE(player.Sees("Language_FRA"));

    FavoriteColorInput& colors = *form.Find<FavoriteColorInput>();
    EXPECT_EQ(colors.CurrentColor().Value(), ZorbelFavoriteColor::Yellow);
    // Goes through the enum itself, so a colour added there without a button fails here.
    for (const auto color : data::EnumValues<ZorbelFavoriteColor>()) {
        player.Tap("Color_" + ColorWord(color));
        EXPECT_EQ(colors.CurrentColor().Value(), color);
    }
}

TEST_F(Form, ADropDownReadAsAStreamGivesEachReaderItsChoiceFirstAndThenEachNewOne) {
    ListSelector& languages = *form.Find<ListSelector>();
    languages.Init({"FRA", "ENG", "SPA"}, 1);
    std::vector<int> first, second;
    auto reading = Vantrel::OnValueChangedAsObservable<int>(languages).Subscribe([&](int at) { first.push_back(at); });
    const auto choose = [&](const QString& language) {
        player.Tap("Language");
        player.Tap("Language_" + language);
    };
    choose("SPA");
    // Choosing the same row again is no change, so the first reader gets 2 only once.
    choose("SPA");
    // This reader comes after the choice, so it starts with 2, the current index, and never sees
    // 1.
    auto later = Vantrel::OnValueChangedAsObservable<int>(languages).Subscribe([&](int at) { second.push_back(at); });
    // From here on the first reader must get nothing, so FRA, index 0, reaches only the second.
    reading.Dispose();
    choose("FRA");
    EXPECT_THAT(first, ElementsAre(1, 2));
    EXPECT_THAT(second, ElementsAre(2, 0));
}

TEST(ListSelector, OpensOnItsChoiceAndIgnoresAnIndexWithoutARow) {
    Testing::TestPlayer player;
    ListSelector& list = *player.Show("ui/forms/tests/SampleLists.qml").Find<ListSelector>();
    // The last of the six rows is chosen, so the list has to open at its end to show it.
    list.Init({"Australia", "China", "France", "India", "New Zealand", "Russia"}, 5);
    player.Wait(0.2);
    EXPECT_THAT(player.Look().Controls(), testing::Contains("Country_Russia"));

    player.Tap("Country_China");
    // One past the last row and one before the first: both leave China, index 1, chosen.
    list.SelectItemAt(6);
    list.SelectItemAt(-1);
    EXPECT_EQ(list.SelectedIndex().Value(), 1);
}

TEST(HomeFavoriteColorInput, EnlargesOnlyTheChosenButton) {
    Testing::TestPlayer player;
    player.Show("ui/forms/tests/SampleLists.qml")
        .Find<FavoriteColorInput>()
        ->CurrentColor()
        .Set(ZorbelFavoriteColor::Red);
    const auto scaleOf = [&](const char* button) { return player.Look().Named(button, true)->scale(); };
    player.Wait(0.5);
    EXPECT_DOUBLE_EQ(scaleOf("Color_red"), 1.3);
    // Red was set from code and blue is tapped: either way must enlarge the button, and the old
    // one must shrink back.
    player.Tap("Color_blue");
    player.Wait(0.5);
    EXPECT_DOUBLE_EQ(scaleOf("Color_red"), 1);
    EXPECT_DOUBLE_EQ(scaleOf("Color_blue"), 1.3);
}

TEST(AboutPanel, OffersTheLegalPagesOnlyOutsideChina) {
    Testing::TestPlayer player;
    player.Show("ui/forms/tests/SampleLists.qml");
    EXPECT_TRUE(player.Reads("Version " + player.App().Host().application.Version()));
    // The flavour that the player starts with shows no legal pages. They are looked for again
    // below, once the flavour is set and the screen is shown anew.
    EXPECT_FALSE(player.Sees("AboutTerms"));
    player.Tap("AboutHelp");
    player.Tap("AboutContact");

    player.Resolve<Vantrel::AppFlavourToggle>().Flavour().Set(Vantrel::AppFlavour::Zorbel);
    player.Show("ui/forms/tests/SampleLists.qml");
    player.Tap("AboutTerms");
    player.Tap("AboutPolicy");
    // The pattern fixes the order too: help and contact from the first screen, then terms and
    // privacy from the second.
    EXPECT_THAT(player.App().Host().launcher.Opened().join(' ').toStdString(),
                testing::MatchesRegex(".*/help .*/contact .*terms.* .*privacy.*"));
}

} // namespace
} // namespace Zorbel
