/*
 * Drives the toothbrush picker with taps, while the fixture itself plays the controller behind it.
 * The picker reads `preset` and `hasPreset` when it is created, so a test sets them before `Show`.
 * What it reports is collected in `reported` and not fed back into the preset.
 */
#include "foundation/preferences/Toggles.h"
#include "support/TestPlayer.h"
#include "ui/toothbrushes/ToothbrushSelection.h"

namespace Zorbel {
namespace {

using testing::ElementsAre;
using Vantrel::ToothbrushModel;
using enum ToothbrushModel;

class Toothbrushes : public testing::Test, public IToothbrushSelectionController {
protected:
    const rx::ReadOnlyReactiveProperty<ToothbrushModel>& SelectedToothbrushModel() const override { return preset; }
    const rx::ReadOnlyReactiveProperty<bool>& HasSelectedToothbrush() const override { return hasPreset; }
    void SelectToothbrushModel(ToothbrushModel model) override { reported.push_back(model); }

    void Show(Vantrel::AppFlavour flavour) {
        // The flavour comes first, because the picker reads its offer once, on creation.
        player.Resolve<Vantrel::AppFlavourToggle>().Flavour().Set(flavour);
        player.Show("ui/toothbrushes/tests/SamplePicker.qml",
                    [this](di::Container& c) { c.BindInstance<IToothbrushSelectionController>(*this); });
    }

    rx::ReactiveProperty<ToothbrushModel> preset;
    rx::ReactiveProperty<bool> hasPreset;
    std::vector<ToothbrushModel> reported;
    Testing::TestPlayer player;
};

TEST_F(Toothbrushes, TheFlavoursOfferEveryModelBetweenThemAndNoneIsPreselected) {
    Show(Vantrel::AppFlavour::ZorbelChina);
    EXPECT_FALSE(player.Sees("Pipso_Kids_MTB_Red"));
    // Goes through the enum in its own order and changes flavour at the first Pipso model. A model
    // without a card in the flavour shown would have nothing to tap.
    for (const auto model : data::EnumValues<ToothbrushModel>()) {
        if (model == Pipso_Kids_MTB_Yellow)
            Show(Vantrel::AppFlavour::PipsoKids);
        player.Tap(data::EnumName(model));
    }
    EXPECT_EQ(reported, data::EnumValues<ToothbrushModel>());
    EXPECT_TRUE(player.Reads("Which Pipso Kids toothbrush"));
}

TEST_F(Toothbrushes, APresetIsShownButNotReportedAndCannotBeTakenBack) {
    preset.Set(Zorbel_Pro_ETB_Yellow);
    hasPreset.Set(true);
    Show(Vantrel::AppFlavour::Zorbel);
    // A tap on the chosen card changes nothing, so `None` below is the single report.
    player.Tap("Zorbel_Pro_ETB_Yellow");
    EXPECT_TRUE(player.WaitToSee("Zorbel_Pro_ETB_Yellow").property("chosen").toBool());
    player.Tap("None");
    EXPECT_THAT(reported, ElementsAre(None));
}

} // namespace
} // namespace Zorbel
