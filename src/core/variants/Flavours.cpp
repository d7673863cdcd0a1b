/*
 * Fills the flavour providers with their variants and binds them in the container. The variants
 * are fixed when a provider is made, while the choice among them follows the toggle at each read.
 */
#include "core/variants/Flavours.h"

#include "platform/di/Container.h"
#include "platform/host/Settings.h"

namespace Zorbel {

GlobalFlavourProvider::GlobalFlavourProvider(const Vantrel::AppFlavourToggle& toggle)
    : FlavourProvider({.zorbelGlobal = {"Zorbel", "qrc:/core/theme/art/wordmark.svg"},
                       .zorbelChina = {"Zorbel", "qrc:/core/variants/art/zorbel-china.svg"},
                       .pipsoKids = {"Pipso Kids", "qrc:/core/variants/art/pipso-kids.svg"}},
                      toggle) {}

// The three links are read here, once, so a later change of the settings does not show. The toggle
// is kept by reference and must outlive the provider.
StoreLinkFlavourProvider::StoreLinkFlavourProvider(const Vantrel::AppFlavourToggle& toggle,
                                                   const host::Settings& settings)
    : FlavourProvider({.zorbelGlobal = {settings.Get("links.store")},
                       .zorbelChina = {settings.Get("links.store.china")},
                       .pipsoKids = {settings.Get("links.store.pipsokids")}},
                      toggle) {}

void FlavourInstaller(di::Container& container) {
    container.Bind<GlobalFlavourProvider>();
    container.Bind<StoreLinkFlavourProvider>();
}

} // namespace Zorbel
