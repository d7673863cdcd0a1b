#pragma once

namespace di {
class Container;
}

namespace Zorbel::Rewards {

/// What an `ItemView` is for.
enum class ItemViewUse {
    Shop,    ///< It lists all that can be bought, and the previews show what is being looked at.
    Wardrobe ///< It lists what the child owns, and the previews show what is equipped.
};

/// For the screen around an `ItemView`: the `IItemViewController`, which starts loading at once, and the
/// `IItemSelector`, also as the selector of each kind.
void ItemViewInstaller(di::Container& container, ItemViewUse use);

} // namespace Zorbel::Rewards
