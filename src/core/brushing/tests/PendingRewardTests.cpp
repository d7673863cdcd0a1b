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

} // namespace
} // namespace Zorbel
