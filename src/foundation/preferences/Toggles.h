#pragma once

#include "foundation/preferences/FeatureToggle.h"

#include <chrono>

namespace di {
class Container;
}

namespace Vantrel {

DATA_ENUM(AppFlavour, Zorbel, PipsoKids, ZorbelChina);
DATA_ENUM(AppSeason, Normal, Halloween);
// In these two, an enumerator's value is its number of seconds.
DATA_ENUM(BrushAlertTreshold, _0, _1, _2, _3, _5 = 5, _7 = 7, _10 = 10, _15 = 15, _30 = 30, _60 = 60, _120 = 120);
DATA_ENUM(BrushingTipsDuration, _0, _1, _2, _3, _4, _5, _6, _7, _8, _9);

/// Which edition of the game this is.
class AppFlavourToggle : public EnumToggle<AppFlavour> {
public:
    explicit AppFlavourToggle(IPersistentKeyValueStorage& prefs);

    /// The edition that was built, whatever the toggle says.
    static constexpr AppFlavour BuildFlavour() { return AppFlavour::ZorbelChina; }

    rx::ReactiveProperty<AppFlavour>& Flavour() { return Selected(); }
    bool IsChinaBuild() const { return Selected().Value() == AppFlavour::ZorbelChina; }
    bool IsPipsoKidsBuild() const { return Selected().Value() == AppFlavour::PipsoKids; }
};

/// The season, which start-up sets from the date.
class AppSeasonToggle : public EnumToggle<AppSeason> {
public:
    explicit AppSeasonToggle(IPersistentKeyValueStorage& prefs);

    rx::ReactiveProperty<AppSeason>& Season() { return Selected(); }
    bool IsNormalSeason() const { return Selected().Value() == AppSeason::Normal; }
    bool IsHalloweenSeason() const { return Selected().Value() == AppSeason::Halloween; }
};

/// How long something must be wrong before a brushing alert shows.
class BrushingAlertThresholdToggle : public EnumToggle<BrushAlertTreshold> {
public:
    explicit BrushingAlertThresholdToggle(IPersistentKeyValueStorage& prefs);

    rx::ReactiveProperty<BrushAlertTreshold>& AlertTreshold() { return Selected(); }
    /// `_0` stands for the default, not for no delay.
    std::chrono::seconds Threshold() const;
};

/// How long a brushing tip stays up.
class BrushingTipsDurationToggle : public EnumToggle<BrushingTipsDuration> {
public:
    explicit BrushingTipsDurationToggle(IPersistentKeyValueStorage& prefs);

    rx::ReactiveProperty<BrushingTipsDuration>& TipsDuration() { return Selected(); }
    std::chrono::seconds Duration() const { return std::chrono::seconds(static_cast<int>(Selected().Value())); }
};

/// The package name of the home-screen platform to hand over to, if there is one.
class VitrioToggle : public FeatureToggleMultiVal {
public:
    explicit VitrioToggle(IPersistentKeyValueStorage& prefs);
};

// Each switch is a type of its own, so that a constructor can ask for it.
#define ON_OFF_TOGGLE(Name, key, enabledByDefault)                                                                     \
    class Name : public FeatureToggleOnOff {                                                                           \
    public:                                                                                                            \
        explicit Name(IPersistentKeyValueStorage& prefs) : FeatureToggleOnOff(prefs, key, enabledByDefault) {}         \
    }

ON_OFF_TOGGLE(AskDownloadAssetsToggle, "AskDownloadAssetsEnabled", true);
ON_OFF_TOGGLE(BetaTestToggle, "BetaTestEnabled", false);
ON_OFF_TOGGLE(BrushingDebugToggle, "BrushingDebugEnabled", false);
ON_OFF_TOGGLE(BrushingStreakToggle, "BrushingStreakEnabled", true);
ON_OFF_TOGGLE(CameraResolutionCheckerToggle, "CheckCameraResolutionEnabled", false);
ON_OFF_TOGGLE(CheatDebugModeToggle, "CheatDebugMode", false);
ON_OFF_TOGGLE(DailyRewardToggle, "DailyRewardEnabled", true);
ON_OFF_TOGGLE(DownloadOnCellularToggle, "DownloadAssetsEnabled", false);
ON_OFF_TOGGLE(FirstBrushingToggle, "FirstBrushingEnabled", false);
ON_OFF_TOGGLE(LastWorldToggle, "LastWorldEnabled", true);
ON_OFF_TOGGLE(MissionsToggle, "MissionsEnabled", true);
ON_OFF_TOGGLE(MusicToggle, "MusicEnabled", true);
ON_OFF_TOGGLE(NewParentalDashboardToggle, "NewParentalDashboardEnabled", true);
ON_OFF_TOGGLE(NewSignUpToggle, "NewSignUpEnabled", true);
ON_OFF_TOGGLE(NewTutorialToggle, "NewTutorialEnabled", false);
ON_OFF_TOGGLE(PositioningTipsToggle, "PositioningTipsEnabled", true);
ON_OFF_TOGGLE(QuickBrushingToggle, "QuickBrushingEnabled", false);
ON_OFF_TOGGLE(ReleaseNoteToggle, "ReleaseNoteEnabled", true);
ON_OFF_TOGGLE(RemindersNotificationToggle, "RemindersNotificationEnabled", true);
ON_OFF_TOGGLE(RemindersToggle, "RemindersEnabled", true);
ON_OFF_TOGGLE(SelectYourGearToggle, "SelectYourGearEnabled", true);
ON_OFF_TOGGLE(TimedBrushingToggle, "TimedBrushingEnabled", true);
ON_OFF_TOGGLE(WSSDKToggle, "use_new_wssdk", true);
ON_OFF_TOGGLE(WorldmapMenuToggle, "WorldmapMenuEnabled", true);

#undef ON_OFF_TOGGLE

/// Binds the storage and the toggles, but for `CameraResolutionCheckerToggle`, which is the onboarding's.
void FeatureToggleInstaller(di::Container& container);

} // namespace Vantrel
