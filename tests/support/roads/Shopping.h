#pragma once

#include "support/Player.h"

namespace Zorbel::Testing {

/// In the shop or on the gear screen: opens the tab of a kind ("Mask", "Jaw", "Beam") and taps an item on its shelf.
void PickGear(Player& player, const QString& kind, const QString& identifier);
/// In the shop, with enough diamonds.
void BuyAndEquip(Player& player, const QString& kind, const QString& identifier);

/// In the photo booth: brings a world and then one of its masks to the middle.
void PickBoothMask(Player& player, const QString& worldId, const QString& identifier);
/// In the photo booth, with a mask that the child owns: ends on the preview.
void TakePhoto(Player& player);
/// The same, and saves it.
void TakeAndSavePhoto(Player& player);

} // namespace Zorbel::Testing
