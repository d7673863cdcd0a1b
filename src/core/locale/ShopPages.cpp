/*
 * Builds a shop address by appending the page's fixed path to the base in the settings.
 */
#include "core/locale/ShopPages.h"

#include "platform/host/Settings.h"

namespace Zorbel {

QString ShopPageLink(const host::Settings& settings, ShopPage page) {
    const auto path = [page] {
        switch (page) {
        case ShopPage::KidsToothbrushes: return "/kids-toothbrushes";
        case ShopPage::ReplacementBrushHeads: return "/replacement-brush-heads";
        case ShopPage::ContactUs: return "/contact-us";
        }
        // Reached only by a value outside the enumerators, which then yields the base address
        // alone.
        return "";
    }();
    return settings.Get("links.shop") + path;
}

} // namespace Zorbel
