#pragma once

#include <QString>

namespace host {
class Settings;
}

namespace Zorbel {

/// The pages of the brand's shop that the game links to, below the setting "links.shop".
enum class ShopPage { KidsToothbrushes, ReplacementBrushHeads, ContactUs };

QString ShopPageLink(const host::Settings& settings, ShopPage page);

} // namespace Zorbel
