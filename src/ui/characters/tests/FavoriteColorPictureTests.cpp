/*
 * Runs the picture loading on a simulated device and compares the current profile's picture with
 * the drawn animals. `Choose` sets the colour in the game progress, which sets off a reload, and
 * `Picture` lets time pass before reading the result.
 */
#include "backend/session/IProfilePictureLoader.h"
#include "core/progress/ProgressInstallers.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "playerdata/profiles/ReactiveProfile.h"
#include "support/Device.h"
#include "ui/characters/FavoriteColorPictures.h"

#include <QBuffer>

namespace Zorbel {
namespace {

using enum ZorbelFavoriteColor;

class FavoriteColorPictures : public DeviceTest {
protected:
    FavoriteColorPictures()
        : DeviceTest([](di::Container& container) {
              // Comes first because the picture installer builds on the game progress.
              GameProgressInstaller(container);
              FavoriteColorLoadingInstaller(container);
          }) {}

    void LogInWithPhoto() {
        // Its 8 by 8 size tells the photo from a drawn portrait, which is 512 on each side.
        QImage photo(8, 8, QImage::Format_RGB32);
        photo.fill(Qt::black);
        QBuffer file;
        photo.save(&file, "PNG");
        device.SeedAndLogIn({.profiles = {{.picture = file.data().toStdString()}}});
    }
    void Choose(const QString& word) { device.Get<IReactiveGameProgressRepository>().Fetch().favoriteColor.Set(word); }
    QImage Picture() {
        // Gives pending loads a second to reach the profile.
        frames.Step(std::chrono::seconds(1));
        return device.Get<Vantrel::IProfileFacade>().CurrentProfile().Value()->ProfilePicture().Value();
    }
};

TEST_F(FavoriteColorPictures, AChildWithoutAPhotoIsTheAnimalOfItsColourAlsoAfterARestart) {
    device.SeedAndLogIn();
    EXPECT_EQ(Picture(), FavoriteColorPicture(Yellow));
    Choose("pink");
    EXPECT_EQ(Picture(), FavoriteColorPicture(Pink));
    // After the restart nothing is chosen again, so pink has to come from the saved progress.
    device.Restart();
    EXPECT_EQ(Picture(), FavoriteColorPicture(Pink));
    // Not the word of any colour, so the animal falls back to yellow.
    Choose("tartan");
    EXPECT_EQ(Picture(), FavoriteColorPicture(Yellow));
}

TEST_F(FavoriteColorPictures, ANewChildIsYellowUntilItsProgressSaysOtherwise) {
    device.SeedAndLogIn();
    // Not one of the account's profiles, so the loader is asked directly instead of through the
    // profile list.
    Vantrel::ReactiveProfile stranger({.id = 999}, clock.Now());
    EXPECT_EQ(Await(*device.Get<Vantrel::IProfilePictureLoader>().LoadPicture(stranger)), FavoriteColorPicture(Yellow));

    const auto child =
        Await(device.Get<Vantrel::IProfileFacade>().CreateProfileForChild(Vantrel::ProfileName("Leo"), {}));
    device.Get<IReactiveGameProgressRepository>().Fetch(*child).favoriteColor.Set("red");
    // Read without stepping the frames: the new colour has to reach the picture within the call to
    // `Set`.
    EXPECT_EQ(child->ProfilePicture().Value(), FavoriteColorPicture(Red));
}

TEST_F(FavoriteColorPictures, APhotoStaysThroughAChangeOfColour) {
    LogInWithPhoto();
    Choose("blue");
    EXPECT_EQ(Picture().size(), QSize(8, 8));
}

TEST_F(FavoriteColorPictures, TheAnimalStandsInForAPhotoThatCannotBeFetched) {
    device.SeedAndLogIn();
    // Offline before the profile is given a photo to fetch, so that the attempt fails.
    device.SetOnline(false);
    const auto child = device.Get<Vantrel::IProfileFacade>().CurrentProfile().Value();
    child->PictureURI().Set(Vantrel::BackendPictureURI(QUrl("http://127.0.0.1:1/v2/accounts/picture/1/a/b/c")));
    // The reload follows the colour, not the picture's address, so this is what starts the failing
    // fetch.
    Choose("blue");
    EXPECT_EQ(Picture(), FavoriteColorPicture(Blue));
}

} // namespace
} // namespace Zorbel
