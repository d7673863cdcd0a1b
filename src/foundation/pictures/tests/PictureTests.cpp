#include "foundation/pictures/BackendPictureURI.h"
#include "foundation/pictures/TextureScaler.h"

#include <gtest/gtest.h>

namespace Vantrel {
namespace {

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
    EXPECT_EQ(TextureScaler::RowRanges(10, 3), (Ranges{{0, 3}, {3, 6}, {6, 10}}));
    EXPECT_EQ(TextureScaler::RowRanges(3, 8), (Ranges{{0, 1}, {1, 2}, {2, 3}}));
    EXPECT_EQ(TextureScaler::RowRanges(5, 1), (Ranges{{0, 5}}));
}

} // namespace
} // namespace Vantrel
