#include "core/brushing/BrushingReward.h"
#include "core/brushing/PendingReward.h"
#include "core/progress/ReactiveGameProgress.h"
#include "core/worlds/WorldDescriptor.h"
#include "foundation/preferences/KeyValueStorage.h"

#include <gtest/gtest.h>

namespace Zorbel {
namespace {

constexpr qint64 kChild = 7;

/// Preferences that note how each write reaches the disk.
struct WatchedPreferences : host::MemoryPreferences {
    void Set(const QString& key, const std::optional<host::Preference>& value, host::Sync sync) override {
        MemoryPreferences::Set(key, value, sync);
        syncs.push_back(sync);
    }
    std::vector<host::Sync> syncs;
};

/// Wherever a run is killed in a payment, the next start can tell whether the progress that it reads has been paid.
TEST(PendingRewards, TellWhetherAPaymentThatWasCutShortReachedTheProgress) {
    WorldDescriptor world;
    world.id = "Bathroom";
    enum class Killed { BeforeThePayment, BeforeTheProgressChanged, AfterTheProgressChanged };
    for (const Killed killed :
         {Killed::BeforeThePayment, Killed::BeforeTheProgressChanged, Killed::AfterTheProgressChanged}) {
        SCOPED_TRACE(static_cast<int>(killed));
        Vantrel::InMemoryPrefs storage;
        PendingRewards pending(storage);
        ReactiveGameProgress progress(GameProgress{.diamonds = 50});
        pending.Keep(kChild, {.collectedDiamonds = 120, .diamondsGift = 30}, world, 4);
        if (killed != Killed::BeforeThePayment)
            pending.StartPaying(kChild, progress);
        if (killed == Killed::AfterTheProgressChanged)
            progress.diamonds.Set(200);

        // What the next start reads.
        const ReactiveGameProgress stored(progress.ToGameProgress());
        const std::optional<PendingReward> reward = PendingRewards(storage).Find(kChild);
        ASSERT_TRUE(reward);
        EXPECT_EQ(reward->worldId, "Bathroom");
        EXPECT_EQ(reward->level, 4);
        EXPECT_EQ(reward->collectedDiamonds + reward->diamondsGift, 150);
        EXPECT_EQ(pending.WasPaid(*reward, stored), killed == Killed::AfterTheProgressChanged);
    }
}

/// The record is synced once a brushing, when it is kept, and by the preferences' own thread; a payment writes it
/// twice more in the score's first frame, which waits for no disk.
TEST(PendingRewards, AreSyncedOnceABrushingAndNeverInAFrame) {
    WorldDescriptor world;
    WatchedPreferences preferences;
    Vantrel::VexoPrefsStorage storage(preferences);
    PendingRewards pending(storage);
    ReactiveGameProgress progress(GameProgress{.diamonds = 50});

    pending.Keep(kChild, {.collectedDiamonds = 120}, world, 1);
    EXPECT_EQ(preferences.syncs, std::vector{host::Sync::Soon});
    pending.StartPaying(kChild, progress);
    progress.diamonds.Set(170);
    pending.Forget(kChild);
    EXPECT_EQ(preferences.syncs, (std::vector{host::Sync::Soon, host::Sync::Unsynced, host::Sync::Unsynced}));
    EXPECT_FALSE(pending.Find(kChild));
}

/// Preferences on a disk that refuses every write while it is full, keeping what it had.
struct FullPreferences : host::MemoryPreferences {
    void Set(const QString& key, const std::optional<host::Preference>& value, host::Sync sync) override {
        if (!full)
            MemoryPreferences::Set(key, value, sync);
    }
    bool full = true;
};

/// A reward that the device refused to keep is the run's: its scene pays it, and only once that payment is refused too
/// is it owed, until its record is kept or a newer brushing replaces it.
TEST(PendingRewards, ThatTheDeviceRefusedAreOwedByTheRunOnceTheirPaymentIsRefused) {
    WorldDescriptor world;
    world.id = "Bathroom";
    FullPreferences preferences;
    Vantrel::VexoPrefsStorage storage(preferences);
    PendingRewards pending(storage);
    ReactiveGameProgress progress(GameProgress{.diamonds = 50});

    pending.Keep(kChild, {.collectedDiamonds = 120}, world, 2);
    ASSERT_TRUE(pending.Find(kChild));
    EXPECT_EQ(pending.Find(kChild)->collectedDiamonds, 120);
    EXPECT_TRUE(pending.Owed().empty()) << "owed before its own scene has tried to pay it";
    pending.StartPaying(kChild, progress);
    pending.StopPaying(kChild);
    EXPECT_EQ(pending.Owed(), std::vector{kChild});
    EXPECT_FALSE(pending.Find(kChild)->paidOnto) << "a mark that the disk refused is read as made";
    EXPECT_FALSE(pending.KeepOwed(kChild));
    EXPECT_EQ(pending.Owed(), std::vector{kChild});

    preferences.full = false;
    EXPECT_TRUE(pending.KeepOwed(kChild));
    EXPECT_TRUE(pending.Owed().empty());
    const std::optional<PendingReward> next = PendingRewards(storage).Find(kChild);
    ASSERT_TRUE(next) << "what the next start reads";
    EXPECT_EQ(next->level, 2);
    EXPECT_FALSE(next->paidOnto);

    preferences.full = true;
    pending.Keep(kChild, {.collectedDiamonds = 10}, world, 3);
    pending.StartPaying(kChild, progress);
    pending.StopPaying(kChild);
    pending.Keep(kChild, {.collectedDiamonds = 20}, world, 4);
    EXPECT_TRUE(pending.Owed().empty()) << "a newer brushing's reward is its own scene's to pay";
}

} // namespace
} // namespace Zorbel
