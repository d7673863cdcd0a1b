#pragma once

#include "core/items/ItemDescriptors.h"

namespace Zorbel::Rewards {

/// A world or a mask as a carousel of the photo booth shows it.
struct ShopItemDescriptor {
    QString id;
    engine::SpriteReference icon;
    bool isBuyable = false;
    bool isUnseen = false;
    bool isLocked = false;
};

/// It is buyable while it has a price and is locked.
struct ShopMaskDescriptor : ShopItemDescriptor {
    int price = 0;
};

/// It is buyable while one of its masks is, and locked while all are.
struct ShopWorldDescriptor : ShopItemDescriptor {
    bool isShop = false; ///< Whether any of its masks has a price.
};

} // namespace Zorbel::Rewards
