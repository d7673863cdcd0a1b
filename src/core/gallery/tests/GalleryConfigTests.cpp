/*
 * Checks the whole path of a photo, folder and name together, for both flavours.
 */
#include "core/gallery/GalleryConfig.h"
#include "foundation/preferences/KeyValueStorage.h"
#include "foundation/preferences/Toggles.h"
#include "platform/engine/time/Clock.h"
#include "platform/host/DesktopHost.h"
#include "platform/rx/ManualScheduler.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Zorbel {
namespace {

TEST(GalleryConfig, NamesPhotosAfterTheFlavourAndTheTime) {
    const QTemporaryDir folder;
    // The single-digit month, day, minute and second show that each is padded to two digits.
    engine::Clock clock(QDateTime({2024, 3, 3}, {14, 5, 9}));
    rx::ManualScheduler scheduler;
    const host::DesktopHost host(folder.path(), clock, scheduler);
    Vantrel::InMemoryPrefs prefs;
    Vantrel::AppFlavourToggle flavour(prefs);
    // Builds a new config on each call, because a config keeps the flavour it was constructed
    // with. Cutting off the temporary folder leaves a path that is the same on each run.
    const auto photoPath = [&] {
        const GalleryConfig config(flavour, host.application);
        return config.PersistentGalleryPathFor(config.FileNameAt(clock.Now())).remove(folder.path()).toStdString();
    };

    EXPECT_EQ(photoPath(), "/Halvenco Zorbel/HalvencoZorbel-2024-03-03_14-05-09.jpg");
    flavour.Flavour().Set(Vantrel::AppFlavour::PipsoKids);
    EXPECT_EQ(photoPath(), "/pipso kids by Halvenco/PipsoKids-2024-03-03_14-05-09.jpg");
}

} // namespace
} // namespace Zorbel
