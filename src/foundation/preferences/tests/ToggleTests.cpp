/*
 * Pins down how toggles read and write their override in key-value storage. Each test has an
 * in-memory store of its own, but later checks in a test build on what earlier steps stored, so
 * the order matters.
 */
#include "foundation/preferences/Toggles.h"

#include <gtest/gtest.h>

namespace Vantrel {
namespace {

using namespace std::chrono_literals;

TEST(Toggles, AnOnOffToggleIsOnOnlyForAStoredOneOrByDefault) {
    InMemoryPrefs prefs;
    MusicToggle music(prefs);
    EXPECT_TRUE(music.Enabled());
    music.ForceAs(ForcedState::Off);
    EXPECT_FALSE(music.Enabled());
    // Only a stored integer 1 counts as on: 2 reads as off, not as the default, which is on here.
    prefs.SetInt("MusicEnabled", 2);
    EXPECT_EQ(music.OverridenValue(), ForcedState::Off);
    prefs.SetString("MusicEnabled", "1");
    EXPECT_EQ(music.OverridenValue(), ForcedState::Off);
    music.ForceAs(ForcedState::On);
    music.ForceAs(static_cast<ForcedState>(3));
    EXPECT_EQ(prefs.GetInt("MusicEnabled", 0), 1);
    music.ForceAs(ForcedState::Default);
    EXPECT_FALSE(prefs.HasKey("MusicEnabled"));
}

TEST(Toggles, AnEnumToggleStoresNamesAndForgetsItsDefault) {
    InMemoryPrefs prefs;
    // Names are matched by case, so this one is ignored and the default, ZorbelChina, stands.
    prefs.SetString("AppFlavour", "pipsokids");
    AppFlavourToggle flavour(prefs);
    EXPECT_TRUE(flavour.IsChinaBuild());
    flavour.SelectPrevious();
    EXPECT_EQ(prefs.GetString("AppFlavour", ""), "PipsoKids");
    EXPECT_TRUE(AppFlavourToggle(prefs).IsPipsoKidsBuild());
    // This goes from PipsoKids back to the default, which is kept by having no key at all.
    flavour.SelectNext();
    EXPECT_FALSE(prefs.HasKey("AppFlavour"));
}

TEST(Toggles, TheThresholdWrapsAroundAndZeroMeansTheDefault) {
    InMemoryPrefs prefs;
    prefs.SetString("BrushingThresholdOption", "_120");
    BrushingAlertThresholdToggle threshold(prefs);
    // _120 is the last enumerator, so the next one is _0, which Threshold() turns into 10 seconds.
    threshold.SelectNext();
    EXPECT_EQ(threshold.Value(), "_0");
    EXPECT_EQ(threshold.Threshold(), 10s);
    threshold.SelectPrevious();
    EXPECT_EQ(threshold.Threshold(), 120s);
}

TEST(Toggles, AnEmptyFreeTextIsAValue) {
    InMemoryPrefs prefs;
    VitrioToggle vitrio(prefs);
    EXPECT_FALSE(vitrio.Value());
    vitrio.SetValue("");
    EXPECT_TRUE(vitrio.Enabled());
    vitrio.SetValue(std::nullopt);
    EXPECT_FALSE(vitrio.Enabled());
}

} // namespace
} // namespace Vantrel
