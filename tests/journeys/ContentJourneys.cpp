#include "core/assets/AssetLoader.h"
#include "core/worlds/WorldDescriptor.h"
#include "foundation/localization/Language.h"
#include "support/TestPlayer.h"

namespace Zorbel::Testing {
namespace {

const WorldDescriptor* LoadJungle(Player& player) {
    std::optional<const WorldDescriptor*> loaded;
    const auto loading = player.Resolve<IAssetLoaderT<WorldDescriptor>>()
                             .LoadAsset(WorldInFolder("jungle"))
                             .Subscribe([&](const WorldDescriptor* world) { loaded = world; });
    player.WaitUntil("the jungle's load has ended", [&] { return loaded.has_value(); });
    return *loaded;
}

TEST(Content, AWorldComesFromTheServiceOnceAndThenPlaysWithoutIt) {
    TestPlayer player;
    ASSERT_TRUE(LoadJungle(player));
    EXPECT_NE(player.Resolve<Vantrel::ICurrentLanguageProvider>().GetTranslation("WorldName_Jungle"), "INVALID_ID");

    player.Backend().Stop();
    player.Restart();
    EXPECT_TRUE(LoadJungle(player));
}

} // namespace
} // namespace Zorbel::Testing
