#pragma once

#include "core/progress/ReactiveGameProgress.h"
#include "support/TestPlayer.h"
#include "support/roads/Shopping.h"
#include "support/roads/Startup.h"
#include "support/roads/WorldMap.h"

#include <QRegularExpression>

namespace Zorbel::Testing {

/// A player whose child has got so far, in one of the two scenes where diamonds are spent.
class Shopper : public TestPlayer {
public:
    Shopper(ZorbelNavigationScenes scene, const GameProgress& progress, PlayerOptions options = {})
        : TestPlayer(std::move(options)), account_(StartAtHome(*this, {.profiles = {ChildWith(progress)}})) {
        JumpTo(scene);
        // A jump has no clouds to wait behind.
        const QString loaded = scene == ZorbelNavigationScenes::Shop ? "Item_NoMask" : "World_Shop";
        WaitUntil(loaded, [&] { return Look().Named(loaded, true); });
    }

    ReactiveGameProgress& Progress() { return Resolve<ReactiveGameProgress>(); }

    /// The names of the analytics events since the last call.
    QStringList TakeEvents() {
        return TakeLog().filter("Analytics event").replaceInStrings(QRegularExpression(".*ScreenEngagement_"), "");
    }

    /// Expects that a restart changes nothing, and that a new device finds the same on the service.
    void ExpectKeptEverywhere() {
        const auto belongings = [](Player& device) {
            const GameProgress all = device.Resolve<ReactiveGameProgress>().ToGameProgress();
            return std::tuple(all.diamonds, all.purchasedItems, all.shopUnlockedMasks, all.shopUnlockedJaws,
                              all.shopUnlockedBeams, all.equippedMaskId, all.equippedJawId, all.equippedBeamId,
                              all.picturedMasks);
        };
        const auto before = belongings(*this);
        Restart();
        PassStartup(*this);
        Wait(3);
        EXPECT_EQ(belongings(*this), before);
        Close();

        TestPlayer tablet({.beside = this});
        LogInQuietly(tablet, Backend().MagicLink(account_.id));
        PassStartup(tablet);
        EXPECT_EQ(belongings(tablet), before);
    }

private:
    Service::SeededAccount account_;
};

} // namespace Zorbel::Testing
