/*
 * Works the shop, the gear screen and the photo booth by tapping named items. For items in a row,
 * BringAndTap first drags the row sideways until the item is near the middle.
 */
#include "support/roads/Shopping.h"

#include <algorithm>

namespace Zorbel::Testing {
namespace {

/// Drags a row sideways until the item of that name is well on the screen, and taps it.
void BringAndTap(Player& player, const QString& row, const QString& name) {
    constexpr qreal kNear = 400;
    constexpr int kMostDrags = 20;
    const QQuickItem& surface = player.WaitToSee(row);
    QQuickItem* item = nullptr;
    // The assignment keeps the pointer and ends the wait once it is not null; items scrolled out
    // of view count too.
    player.WaitUntil(name + " to be there", [&] { return item = player.Look().Named(name, true); });
    // Positive when the item is left of the middle. In a row 1000 wide, an item centred at 1300
    // gives 500 - 1300 = -800, so the first drag is cut to -400, to the left.
    const auto distance = [&] { return surface.width() / 2 - item->mapToItem(&surface, {item->width() / 2, 0}).x(); };

    player.Wait(1);
    for (int drags = 0; drags < kMostDrags && std::abs(distance()) > kNear; ++drags) {
        player.Drag(row, {std::clamp(distance(), -kNear, kNear), 0}, 1);
        player.Wait(1);
    }
    player.Tap(name);
    player.Wait(1);
}

} // namespace

void PickGear(Player& player, const QString& kind, const QString& identifier) {
    player.Tap(kind + "Tab");
    BringAndTap(player, kind + "Shelf", "Item_" + identifier);
}

void BuyAndEquip(Player& player, const QString& kind, const QString& identifier) {
    PickGear(player, kind, identifier);
    player.Tap("Buy");
    player.Tap("Equip");
    player.WaitToSee("Equipped_" + identifier);
}

void PickBoothMask(Player& player, const QString& worldId, const QString& identifier) {
    BringAndTap(player, "Worlds", "World_" + worldId);
    BringAndTap(player, "Masks", "Mask_" + identifier);
}

void TakePhoto(Player& player) {
    player.Tap("Shutter");
    player.WaitToSee("Photo");
}

void TakeAndSavePhoto(Player& player) {
    TakePhoto(player);
    player.Tap("Save");
    player.WaitToSee("Thumbnail");
}

} // namespace Zorbel::Testing
