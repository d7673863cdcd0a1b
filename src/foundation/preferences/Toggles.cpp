/*
 * Gives toggles their storage keys and defaults and registers them with the storage they share.
 * The key strings are what is persisted: after renaming one, the value under the old key would no
 * longer be read.
 */
#include "foundation/preferences/Toggles.h"

#include "platform/di/Container.h"

namespace Vantrel {
namespace {

// Serves as the toggle's default and as the threshold used when `_0` is selected.
constexpr auto kDefaultThreshold = BrushAlertTreshold::_10;

template <class... Toggles>
void BindEach(di::Container& container) {
    (container.Bind<Toggles>(), ...);
}

} // namespace

// The default comes from the build, but a stored name that is a known flavour wins over it.
AppFlavourToggle::AppFlavourToggle(IPersistentKeyValueStorage& prefs)
    : EnumToggle(prefs, "AppFlavour", BuildFlavour()) {}

AppSeasonToggle::AppSeasonToggle(IPersistentKeyValueStorage& prefs)
    : EnumToggle(prefs, "AppSeason", AppSeason::Normal) {}

BrushingAlertThresholdToggle::BrushingAlertThresholdToggle(IPersistentKeyValueStorage& prefs)
    : EnumToggle(prefs, "BrushingThresholdOption", kDefaultThreshold) {}

std::chrono::seconds BrushingAlertThresholdToggle::Threshold() const {
    // An enumerator's number is its length in seconds. `_0` gives the same threshold as `_10`,
    // while `Selected` still reports `_0`.
    const BrushAlertTreshold member = Selected().Value();
    return std::chrono::seconds(static_cast<int>(member == BrushAlertTreshold::_0 ? kDefaultThreshold : member));
}

BrushingTipsDurationToggle::BrushingTipsDurationToggle(IPersistentKeyValueStorage& prefs)
    : EnumToggle(prefs, "BrushingTipsDurationOption", BrushingTipsDuration::_9) {}

// With no default, `Value` is empty while the key is absent, and any text that is set gets stored.
VitrioToggle::VitrioToggle(IPersistentKeyValueStorage& prefs)
    : FeatureToggleMultiVal(prefs, "VitrioHomeActivity", std::nullopt) {}

void FeatureToggleInstaller(di::Container& container) {
    // Bound under the interface, because that is what the toggles' constructors ask for.
    container.Bind<VexoPrefsStorage>().As<IPersistentKeyValueStorage>();
    BindEach<AppFlavourToggle, AppSeasonToggle, BrushingAlertThresholdToggle, BrushingTipsDurationToggle, VitrioToggle,
             AskDownloadAssetsToggle, BetaTestToggle, BrushingDebugToggle, BrushingStreakToggle, CheatDebugModeToggle,
             DailyRewardToggle, DownloadOnCellularToggle, FirstBrushingToggle, LastWorldToggle, MissionsToggle,
             MusicToggle, NewParentalDashboardToggle, NewSignUpToggle, NewTutorialToggle, PositioningTipsToggle,
             QuickBrushingToggle, ReleaseNoteToggle, RemindersNotificationToggle, RemindersToggle, SelectYourGearToggle,
             TimedBrushingToggle, WSSDKToggle, WorldmapMenuToggle>(container);
}

} // namespace Vantrel
