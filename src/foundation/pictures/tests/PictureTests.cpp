#include "foundation/pictures/BackendPictureURI.h"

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

} // namespace
} // namespace Vantrel
