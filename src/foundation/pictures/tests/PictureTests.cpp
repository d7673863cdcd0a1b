#include "foundation/pictures/BackendPictureURI.h"
#include "foundation/pictures/GenericGalleryWrapper.h"
#include "foundation/pictures/Jpeg.h"
#include "foundation/pictures/TextureScaler.h"
#include "platform/engine/web/WebRequests.h"
#include "platform/host/tests/HostFixture.h"

namespace Vantrel {
namespace {

using namespace std::chrono_literals;

TEST(BackendPictureURI, NamesItsCacheFileFromTheEncodedSegments) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://eu.pictures.vantrel.example/profile_pictures/42/abc.jpg", "42-abc"},
        {"https://any.example/v2/accounts/picture/42/x/y/z.jpg?signature=1", "42-x_y_z"},
        {"https://any.example/v2/accounts/picture/..%2F..%2Fa/x/y/z/", "..%2F..%2Fa-x_y_z"},
    };
    for (const auto& [address, fileName] : cases)
        EXPECT_EQ(BackendPictureURI(QUrl(address)).AsCachedPicFileName().Serialize(), fileName);

    for (const char* address :
         {"", "/v2/accounts/picture/42/x/y/z", "https://any.example/profile_pictures/abc.jpg",
          "https://any.example/v2/accounts/picture/42/x/y", "https://any.example/v3/accounts/picture/42/x/y/z"})
        EXPECT_THROW(BackendPictureURI{QUrl(address)}, std::invalid_argument) << address;

    EXPECT_EQ(CachedPicFileName::FromSerialized("42-x_y"), CachedPicFileName("42", {"x", "y"}));
    for (const char* fileName : {"4-2-x", "-x"})
        EXPECT_THROW(CachedPicFileName::FromSerialized(fileName), std::invalid_argument);
}

/// Each pixel's red is ten times its index.
QImage Numbered(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    for (int index = 0; index < width * height; ++index)
        image.setPixel(index % width, index / width, qRgb(index * 10, 0, 0));
    return image;
}

TEST(TextureScaler, SamplesTheRightPixelsAndStaysInsideTheSource) {
    struct Case {
        QSize from, to;
        bool bilinear;
        std::vector<int> reds;
    };
    const Case cases[] = {{{4, 4}, {2, 2}, false, {0, 20, 80, 100}},
                          {{3, 3}, {2, 2}, true, {0, 10, 30, 40}},
                          {{2, 2}, {2, 2}, true, {0, 5, 10, 15}},
                          {{1, 11}, {1, 11}, false, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
                          {{1, 1}, {0, 0}, true, {0}}};
    for (const Case& each : cases) {
        QImage image = Numbered(each.from.width(), each.from.height());
        TextureScaler::Rescale(image, each.to.width(), each.to.height(), each.bilinear);
        std::vector<int> reds;
        for (int index = 0; index < image.width() * image.height(); ++index)
            reds.push_back(qRed(image.pixel(index % image.width(), index / image.width())));
        EXPECT_EQ(reds, each.reds);
        EXPECT_EQ(image.format(), QImage::Format_RGB888);
    }
}

struct PictureLoaderTest : host::HostFixture, engine::IWebRequests {
    rx::Observable<engine::WebResponse> Send(const engine::WebRequest& request) override {
        ++requests;
        const int status = request.url.fileName() == "missing" ? 404 : 200;
        return rx::Timer(frames, 100ms).Select([status] {
            return engine::WebResponse{status, {}, EncodeJpeg(Numbered(4, 3))};
        });
    }
    void Load(const QUrl& address, PictureType type, bool enqueue = false) {
        loader.LoadPicture(
            address, type, [this](const auto& picture) { delivered << picture->PicTexture().size(); }, enqueue);
    }

    const QUrl avatar{"https://any.example/v2/accounts/picture/42/x/y/z.jpg"};
    int requests = 0;
    QList<QSize> delivered;
    GenericGalleryWrapper loader{device->application, *this, frames};
};

TEST_F(PictureLoaderTest, GoesOnAfterAFailedItemAndDownloadsAnAvatarOnce) {
    const QUrl photo = QUrl::fromLocalFile(dataFolder + "/my photo 100%.png");
    ASSERT_TRUE(Numbered(20, 10).save(photo.toLocalFile()));
    Load(QUrl("https://any.example/not-a-picture"), PictureType::Avatar, true);
    Load(QUrl("https://any.example/v2/accounts/picture/42/x/y/missing"), PictureType::Avatar, true);
    Load(QUrl::fromLocalFile("/no/such/file"), PictureType::Gallery, true);
    Load(avatar, PictureType::Avatar, true);
    Load(avatar, PictureType::Avatar, true);
    EXPECT_FALSE(loader.IsDownloading());
    Load(photo, PictureType::Thumbnail);
    frames.Step(1s);

    EXPECT_EQ(delivered, (QList<QSize>{{4, 3}, {4, 3}, {4, 2}}));
    EXPECT_EQ(requests, 2);
    EXPECT_FALSE(loader.IsDownloading());
    EXPECT_EQ(QDir(loader.PersistentCache().Folder()).entryList(QDir::Files), QStringList{"42-x_y_z"});
    EXPECT_EQ(loader.GetPathRelativeToStorage(photo).path(), "data/my photo 100%.png");
    EXPECT_EQ(loader.GetAbsolutePathFromStorage(loader.GetPathRelativeToStorage(photo)), photo);
}

TEST_F(PictureLoaderTest, StoppingDropsTheFetchUnderWayButNotLaterOnes) {
    Load(avatar, PictureType::Avatar);
    loader.StopPicturesLoading();
    frames.Step(1s);
    EXPECT_TRUE(delivered.isEmpty());
    const auto picture = Picture::Load(avatar, loader);
    frames.Step(1s);
    EXPECT_FALSE(picture->PicTexture().isNull());
}

} // namespace
} // namespace Vantrel
