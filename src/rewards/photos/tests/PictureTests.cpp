/*
 * Follows photos from the shutter to the files on disk, using the real controllers, encoder and
 * savers around a fake photographer and a test device. The fixture wires them by hand, and each
 * test sets the gallery's permission or the mask, takes and saves, then looks at thumbnails,
 * folders or the number of photos taken.
 */
#include "core/encoding/TextureEncoder.h"
#include "core/gallery/GalleryConfig.h"
#include "core/progress/ReactiveGameProgress.h"
#include "foundation/preferences/KeyValueStorage.h"
#include "foundation/preferences/Toggles.h"
#include "platform/host/tests/HostFixture.h"
#include "rewards/missions/MissionsProgressComputer.h"
#include "rewards/photos/PictureControllers.h"
#include "rewards/photos/PictureSavers.h"

#include <QDir>
#include <gmock/gmock.h>

namespace Zorbel::Rewards {
namespace {

using testing::ElementsAre;

/// Each photo is one pixel wider than the one before.
struct CountingPhotographer : IPhotographer {
    rx::Observable<QImage> PhotoTaken() const override { return taken; }
    void TakePhoto() override {
        // The count goes up first, so the first photo is 1 pixel wide and the second 2: a width
        // tells which photo a thumbnail came from.
        QImage photo(++count, 1, QImage::Format_RGB32);
        photo.fill(Qt::red);
        taken.OnNext(photo);
    }

    int count = 0;
    rx::Subject<QImage> taken;
};

class Pictures : public host::HostFixture {
protected:
    Pictures() {
        // A set time makes the file names predictable and lets two saves of one test fall in the
        // same second.
        clock.SetNow(QDateTime({2024, 3, 5}, {9, 7, 2}));
        taker.PhotoStream().Subscribe(life, [this](const QImage& photo) { thumbnails.push_back(photo.width()); });
    }

    void TakeAndSave() {
        taker.TakePhoto();
        preview.SavePicture();
        // Gives work that the taker leaves for a later frame its turn before a test looks at the
        // results.
        frames.Step();
    }
    static QStringList FilesIn(const QString& path) { return QDir(path).entryList(QDir::Files); }

    Vantrel::InMemoryPrefs prefs;
    Vantrel::AppFlavourToggle flavour{prefs};
    Vantrel::MissionsToggle missionsToggle{prefs};
    GalleryConfig config{flavour, device->application};
    // Without a storage no refusal for want of room can be seen, so the game's copy is placed
    // whatever the gallery answers.
    GalleryPictureSaver saver{config, device->gallery, clock, nullptr};
    CountingPhotographer photographer;
    PicturePreviewController preview;
    JPGEncoder encoder{100};
    rx::ReactiveProperty<ShopMaskDescriptor> mask;
    ReactiveGameProgress progress;
    MissionsProgressComputer missions{clock};
    // Stands after everything it is built from, since members are made in the order of their
    // declaration.
    PictureTakerController taker{photographer, preview,        frames,   encoder,  saver,
                                 mask,         missionsToggle, missions, progress, LoadMissionMap()};
    std::vector<int> thumbnails;
    // Declared last and so destroyed first, while the taker and the thumbnails that the
    // subscription writes to still exist.
    rx::Lifetime life;
};

TEST_F(Pictures, AFailedSaveDoesNotShiftTheThumbnails) {
    device->Set("gallery", "denied");
    TakeAndSave();
    device->Set("gallery", "granted");
    TakeAndSave();
    TakeAndSave();
    EXPECT_THAT(thumbnails, ElementsAre(2, 3));
    // Three files for two thumbnails: a denied gallery reports a failed save, yet the game's own
    // copy stays.
    EXPECT_EQ(FilesIn(config.PersistentGalleryFolder()).size(), 3);
}

TEST_F(Pictures, SavesInOneSecondAreNumberedAndASecondTapSavesNothing) {
    device->Set("gallery", "granted");
    TakeAndSave();
    TakeAndSave();
    // No photo was taken since the last save, so this one must add no third file.
    preview.SavePicture();
    frames.Step();
    const auto both = ElementsAre("HalvencoZorbel-2024-03-05_09-07-02.jpg", "HalvencoZorbel-2024-03-05_09-07-02_2.jpg");
    EXPECT_THAT(FilesIn(config.PersistentGalleryFolder()), both);
    // The gallery is handed the name already chosen for the game's copy, so the number matches in
    // both folders.
    EXPECT_THAT(FilesIn(device->gallery.Folder() + "/Halvenco Zorbel"), both);
}

TEST_F(Pictures, NoPhotoIsTakenWithAMaskThatIsForSale) {
    mask.Set({{.id = "Shop_Kitten", .isBuyable = true, .isLocked = true}, 200});
    TakeAndSave();
    EXPECT_EQ(photographer.count, 0);
}

TEST_F(Pictures, AFolderCanStandInForTheGallery) {
    const QString path = device->application.DataFolder() + "/photos";
    // A temporary saver is enough, because this one finishes writing before the call returns.
    HardDrivePictureSaver(path, clock).SavePicture("bytes");
    EXPECT_THAT(FilesIn(path), ElementsAre("Zorbel-2024-03-05_09-07-02.jpg"));
}

} // namespace
} // namespace Zorbel::Rewards
