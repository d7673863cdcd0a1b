/*
 * Checks the picture code from parsing an address, through scaling, to loading and caching. The
 * scaler tests paint images whose red values name the source pixels, so a result shows which
 * pixels were read. The loader tests run a loader against canned servers on the local machine:
 * `Load` hands it a request, stepping `frames` drives the work, and a finished picture adds its
 * size to `delivered`. Sizes therefore tell the pictures apart, and the request text a server has
 * kept gives the number of downloads.
 */
#include "foundation/pictures/BackendPictureURI.h"
#include "foundation/pictures/GenericGalleryWrapper.h"
#include "foundation/pictures/Jpeg.h"
#include "foundation/pictures/TextureScaler.h"
#include "platform/engine/web/WebRequests.h"
#include "platform/host/tests/HostFixture.h"
#include "support/CannedServer.h"

#include <gtest/gtest.h>

namespace Vantrel {
namespace {

using namespace std::chrono_literals;

TEST(BackendPictureURI, NamesItsCacheFileFromTheEncodedSegments) {
    // The id comes before the hyphen and the other segments are joined by underscores, without the
    // extension or the query. Segments stay percent-encoded, so `..%2F..%2Fa` remains part of one
    // file name and brings in no path separators.
    const std::pair<const char*, const char*> cases[] = {
        {"https://eu.pictures.vantrel.example/profile_pictures/42/abc.jpg", "42-abc"},
        {"https://any.example/v2/accounts/picture/42/x/y/z.jpg?signature=1", "42-x_y_z"},
        {"https://any.example/v2/accounts/picture/..%2F..%2Fa/x/y/z/", "..%2F..%2Fa-x_y_z"},
    };
    for (const auto& [address, fileName] : cases)
        EXPECT_EQ(BackendPictureURI(QUrl(address)).AsCachedPicFileName().Serialize(), fileName);

    // In turn: an empty address, one without a host, a public one lacking a segment, a backend one
    // with two segments after the id instead of three, and another version in the path.
    for (const char* address :
         {"", "/v2/accounts/picture/42/x/y/z", "https://any.example/profile_pictures/abc.jpg",
          "https://any.example/v2/accounts/picture/42/x/y", "https://any.example/v3/accounts/picture/42/x/y/z"})
        EXPECT_THROW(BackendPictureURI{QUrl(address)}, std::invalid_argument) << address;

    // Reading a name back splits it at the hyphen and the underscores. A second hyphen or an empty
    // id is refused.
    EXPECT_EQ(CachedPicFileName::FromSerialized("42-x_y"), CachedPicFileName("42", {"x", "y"}));
    for (const char* fileName : {"4-2-x", "-x"})
        EXPECT_THROW(CachedPicFileName::FromSerialized(fileName), std::invalid_argument);
}

/// Each pixel's red is ten times its index.
QImage Numbered(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    // `qRgb` keeps eight bits a channel, so the rule holds up to index 25, which gives 250; index
    // 26 would wrap to 4. The larger images in these tests are compared by size alone.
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
    // The nearest-pixel step is source size over target size, 4 / 2 = 2. The bilinear step is
    // (source - 1) / target: 3 to 2 gives 1, which lands exactly on the pixels 0, 1, 3 and 4 and
    // blends nothing. The last case asks for no pixels and gets one.
    const Case cases[] = {
        // Steps of 2: the pixels 0, 2, 8 and 10.
        {{4, 4}, {2, 2}, false, {0, 20, 80, 100}},
        // Steps of 1.5: halfway between the pixels 1 and 2, 4 and 8, then between those pairs of rows.
        {{4, 4}, {2, 2}, true, {0, 15, 60, 75}},
        {{3, 3}, {2, 2}, true, {0, 10, 30, 40}},
        // A source one pixel high: its row stands in for the one below it.
        {{3, 1}, {2, 1}, true, {0, 10}},
        // A range of rows for each processor: every one is filled.
        {{1, 20}, {1, 10}, false, {0, 20, 40, 60, 80, 100, 120, 140, 160, 180}},
        {{1, 1}, {0, 0}, true, {0}},
    };
    for (const Case& each : cases) {
        QImage image = Numbered(each.from.width(), each.from.height());
        TextureScaler::Rescale(image, each.to.width(), each.to.height(), each.bilinear);
        // The loop takes its bounds from the result, so a wrong size shows up as a list of another
        // length.
        std::vector<int> reds;
        for (int index = 0; index < image.width() * image.height(); ++index)
            reds.push_back(qRed(image.pixel(index % image.width(), index / image.width())));
        EXPECT_EQ(reds, each.reds) << each.from.width() << 'x' << each.from.height();
        EXPECT_EQ(image.format(), QImage::Format_RGB888);
    }
}

TEST(TextureScaler, GivesEachProcessorARangeOfRowsAndTheLastOneTheRest) {
    using Ranges = std::vector<TextureScaler::ThreadData>;
    EXPECT_EQ(TextureScaler::RowRanges(96, 8),
              (Ranges{{0, 12}, {12, 24}, {24, 36}, {36, 48}, {48, 60}, {60, 72}, {72, 84}, {84, 96}}));
    // 10 / 3 gives 3 rows a range, and the last range ends at 10 and so holds 4.
    EXPECT_EQ(TextureScaler::RowRanges(10, 3), (Ranges{{0, 3}, {3, 6}, {6, 10}}));
    // With more processors than rows there are three ranges of one row, and no empty ones.
    EXPECT_EQ(TextureScaler::RowRanges(3, 8), (Ranges{{0, 1}, {1, 2}, {2, 3}}));
    EXPECT_EQ(TextureScaler::RowRanges(5, 1), (Ranges{{0, 5}}));
}

/// The platform's part, which these tests do not reach.
class TestGallery final : public GenericGalleryWrapper {
public:
    using GenericGalleryWrapper::GenericGalleryWrapper;

    QString SaveImageToGallery(const QImage&) override { return {}; }
    QString SaveImageToGallery(const QByteArray&) override { return {}; }
    QString SaveThumbmailsToGallery(const QImage&, int) override { return {}; }
    QStringList GetAllGalleryImagePaths(const QString&) override { return {}; }
    void RemoveImage(const QString&) override {}
};

// Builds a whole HTTP response. The length header tells the client where the body ends, so it is
// computed from `body`; an empty body gives 0.
QByteArray Reply(const QByteArray& status, const QByteArray& body) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// A loader whose picture host and backend are both the server `pictures`. Members are built in the
// order of their declaration, so `avatar` can ask `pictures` for its port.
struct PictureLoaderTest : host::HostFixture {
    PictureLoaderTest() {
        // The overrides come before the loader, which is built from these settings. The picture
        // domain is a bare host, while the backend address includes the port.
        device->settings.Override("pictures.domain", "127.0.0.1");
        device->settings.Override("backend.url", On(pictures, "/").toString());
        loader.emplace(device->application, device->settings, web, frames);
    }

    /// An address of the backend's picture folder on `server`.
    static QUrl On(const CannedServer& server, const QString& path, const QString& host = "127.0.0.1") {
        // The path is filled in last, so a percent sequence in it cannot be taken for a
        // placeholder.
        return QString("http://%1:%2%3").arg(host).arg(server.serverPort()).arg(path);
    }
    // With `enqueue` the request waits for `StartDownload`; without it, stepping the frames is
    // enough. A request that fails adds nothing to `delivered`.
    void Load(const QUrl& address, PictureType type, bool enqueue = false) {
        loader->LoadPicture(
            address, type, [this](const auto& picture) { delivered << picture->PicTexture().size(); }, enqueue);
    }
    // Counts the requests that reached `pictures`; those to another server are not included.
    int Downloads() const { return int(pictures.received.count("GET ")); }

    // The reply is a 4 by 3 JPEG, so that size marks a picture that came from this server.
    CannedServer pictures{Reply("200 OK", EncodeJpeg(Numbered(4, 3)))};
    // The query plays no part in the cache name, which is `42-x_y_z`.
    QUrl avatar = On(pictures, "/v2/accounts/picture/42/x/y/z.jpg?signature=1");
    engine::WebRequests web{frames};
    // Optional, so that it can be built after the settings are overridden and replaced by a second
    // loader over the same folder.
    std::optional<TestGallery> loader;
    QList<QSize> delivered;
};

TEST_F(PictureLoaderTest, WaitsForItsStartThenTakesEachPictureInTurnAndDownloadsAnAvatarOnce) {
    CannedServer missing(Reply("404 Not Found", ""));
    // The space and the percent sign must survive the way from path to URL and back for the file
    // to be found.
    const QUrl photo = QUrl::fromLocalFile(dataFolder + "/my photo 100%.png");
    ASSERT_TRUE(Numbered(20, 10).save(photo.toLocalFile()));

    // Of these thirteen requests seven deliver. The unknown address, the 404, the two foreign
    // hosts, the missing file and the empty address call nothing back, and must not hold up those
    // behind them.
    Load(On(pictures, "/not-a-picture"), PictureType::Avatar, true);
    // This one is requested although its port is not that of `pictures`, because the picture
    // domain is compared by host. The next has the same host and port but needs the backend's
    // address, so it is not sent.
    Load(On(missing, "/profile_pictures/7/z.jpg"), PictureType::Avatar, true);
    Load(On(missing, "/v2/accounts/picture/6/x/y/z"), PictureType::Avatar, true);            // Not the backend.
    Load(On(pictures, "/profile_pictures/8/a.jpg", "localhost"), PictureType::Avatar, true); // Not the picture host.
    Load(QUrl::fromLocalFile("/no/such/file"), PictureType::Gallery, true);
    Load(avatar, PictureType::Avatar, true);
    Load(avatar, PictureType::Avatar, true);
    Load(On(pictures, "/profile_pictures/9/a.jpg"), PictureType::Avatar, true);
    Load(QUrl("foundation/pictures/tests/avatar.png"), PictureType::Avatar, true);
    Load(QUrl("foundation/pictures/tests/avatar.png"), PictureType::Avatar, true);
    Load(photo, PictureType::Thumbnail, true);
    Load(photo, PictureType::Gallery, true);
    Load(QUrl(), PictureType::Avatar, true);
    // A full second of frames must not start a queue that nobody has started.
    frames.Step(1s);
    EXPECT_TRUE(delivered.isEmpty());
    EXPECT_FALSE(loader->IsDownloading());

    loader->StartDownload();
    EXPECT_TRUE(loader->IsDownloading());
    EXPECT_TRUE(frames.StepUntil([&] { return !loader->IsDownloading(); }));

    // The sizes follow the order of the requests. A thumbnail has a fifth of each side, so 20 by
    // 10 becomes 4 by 2, while the gallery picture keeps its size.
    EXPECT_EQ(delivered, (QList<QSize>{{4, 3}, {4, 3}, {4, 3}, {3, 2}, {3, 2}, {4, 2}, {20, 10}}));
    // The second request for `avatar` is met without the network. The count also shows that
    // `/not-a-picture` and the `localhost` address, which lead to this same server, were never
    // sent.
    EXPECT_EQ(Downloads(), 2) << "the avatar and the public one";
    EXPECT_EQ(missing.received.count("GET "), 1);
    EXPECT_TRUE(loader->IsInMemoryCache(avatar));
    EXPECT_FALSE(loader->IsInMemoryCache(QUrl("foundation/pictures/tests/avatar.png")));
    // Only downloaded avatars are written to the folder, not the bundled file or the photos.
    // `entryList` sorts by name, which puts `42` before `9`.
    EXPECT_EQ(QDir(loader->GetPersistentCacheFolder()).entryList(QDir::Files), (QStringList{"42-x_y_z", "9-a"}));
}

TEST_F(PictureLoaderTest, KeepsTheFilesOfTheAvatarFolderUntilItIsCleared) {
    EXPECT_EQ(loader->GetPersistentCacheFolder(), dataFolder + "/AvatarCache");
    // A size the server never sends, so that a 7 by 7 picture can only come from the folder.
    QImage saved(7, 7, QImage::Format_RGB888);
    saved.fill(Qt::blue);
    loader->SaveAvatarToLocalFile("42-x_y_z", saved);
    // A second save under a name already taken leaves the first file in place, as the 7 by 7 size
    // below shows.
    loader->SaveAvatarToLocalFile("42-x_y_z", Numbered(2, 2));
    EXPECT_TRUE(loader->IsInPersistentCache("42-x_y_z"));
    EXPECT_EQ(QImage(loader->GetPersistentCacheFolder() + "/42-x_y_z").size(), QSize(7, 7));

    Load(avatar, PictureType::Avatar);
    frames.Step(1s);
    EXPECT_EQ(delivered, (QList<QSize>{{7, 7}}));
    EXPECT_EQ(Downloads(), 0);

    loader->ClearPersistentCache();
    EXPECT_FALSE(QDir(loader->GetPersistentCacheFolder()).exists());
    // A new loader has no pictures in memory, and the folder is gone, so the avatar has to be
    // downloaded.
    loader.emplace(device->application, device->settings, web, frames);
    Load(avatar, PictureType::Avatar);
    EXPECT_TRUE(frames.StepUntil([&] { return !loader->IsDownloading(); }));
    EXPECT_EQ(delivered.last(), QSize(4, 3));
    EXPECT_EQ(Downloads(), 1);
}

TEST_F(PictureLoaderTest, StoppingDropsTheQueueButNotWhatIsAskedForAfter) {
    const QUrl photo = QUrl::fromLocalFile(dataFolder + "/photo.png");
    ASSERT_TRUE(Numbered(10, 5).save(photo.toLocalFile()));
    Load(avatar, PictureType::Avatar);
    Load(photo, PictureType::Gallery);
    // No frame has passed since the two requests, so both are dropped and neither calls back.
    loader->StopPicturesLoading();
    frames.Step(1s);
    EXPECT_TRUE(delivered.isEmpty());
    EXPECT_FALSE(loader->IsDownloading());

    // A listener that stops the loader in the middle of its work, and asks for more, gets all that it asked for.
    const auto stopAndAskAgain = [&](const auto&) {
        loader->StopPicturesLoading();
        Load(photo, PictureType::Thumbnail);
        Load(On(pictures, "/v2/accounts/picture/43/x/y/z.jpg"), PictureType::Avatar);
    };
    // The stop inside the callback drops the gallery photo queued below, so no 10 by 5 arrives.
    // The thumbnail, 2 by 1, and the avatar 43 are asked for after the stop and are both
    // delivered.
    loader->LoadPicture(avatar, PictureType::Avatar, stopAndAskAgain, false);
    Load(photo, PictureType::Gallery);
    EXPECT_TRUE(frames.StepUntil([&] { return !loader->IsDownloading(); }));
    EXPECT_EQ(delivered, (QList<QSize>{{2, 1}, {4, 3}}));

    const auto picture = Picture::Load(avatar, *loader);
    EXPECT_EQ(picture->PicTexture().size(), QSize(4, 3)) << "from memory, at once";
    QList<QSize> updates;
    const auto listening = picture->PictureUpdated().Subscribe([&](const QImage& image) { updates << image.size(); });
    // The bundled file is reported within the call, with no frame in between. The 4 by 3 picture
    // held before is not repeated to the new listener.
    picture->UpdateUri(QUrl("foundation/pictures/tests/avatar.png"), *loader);
    EXPECT_EQ(updates, (QList<QSize>{{3, 2}}));
}

TEST_F(PictureLoaderTest, WritesAFileOfTheDataFolderFromThatFoldersName) {
    const QUrl photo = QUrl::fromLocalFile(dataFolder + "/my photo 100%.png");
    // Paths are written relative to the folder that contains the data folder, which is why the
    // name `data` leads this one and is missing from the one outside.
    EXPECT_EQ(loader->GetPathRelativeToStorage(photo).path(), "data/my photo 100%.png");
    const QUrl outside = QUrl::fromLocalFile(temporary.filePath("elsewhere/b.png"));
    EXPECT_EQ(loader->GetPathRelativeToStorage(outside).path(), "elsewhere/b.png");
    // The way there and back must restore each address, including a web address, which has no
    // place in the storage.
    for (const QUrl& uri : {photo, outside, avatar})
        EXPECT_EQ(loader->GetAbsolutePathFromStorage(loader->GetPathRelativeToStorage(uri)), uri);
}

TEST(Picture, IsKnownByItsAddress) {
    // Without a type given, a picture counts as an avatar.
    const Picture avatar(QImage(), QUrl("https://any.example/a b.jpg"));
    EXPECT_EQ(avatar.PicType(), PictureType::Avatar);
    // A web address is written encoded, while a relative path keeps its plain space.
    EXPECT_EQ(avatar.URIAsString(), "https://any.example/a%20b.jpg");
    EXPECT_EQ(Picture(QImage(), QUrl("avatars/a b.png")).URIAsString(), "avatars/a b.png");
    // Image and type differ, and the space is written in another way, yet the address is the same
    // and decides alone.
    const Picture same(Numbered(1, 1), PictureType::Thumbnail, QUrl("https://any.example/a%20b.jpg"));
    EXPECT_EQ(avatar, same);
    // Equal pictures must hash alike, or a hashed container would miss them.
    EXPECT_EQ(qHash(avatar), qHash(same));
    EXPECT_FALSE(avatar == Picture(QImage(), QUrl("https://any.example/c.jpg")));
}

} // namespace
} // namespace Vantrel
