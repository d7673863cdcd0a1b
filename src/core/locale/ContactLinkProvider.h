#pragma once

#include "foundation/tables/ScriptableDictionary.h"

#include <QString>

namespace host {
class Settings;
}
namespace Vantrel {
class AppFlavourToggle;
enum class Language;
enum class Region;
} // namespace Vantrel

namespace Zorbel {

/// Where parents can reach support.
class IContactLinkProvider {
public:
    virtual ~IContactLinkProvider() = default;
    virtual QString GetLink(Vantrel::Region region, Vantrel::Language language) const = 0;
};

/// The region's page, else the language's, else the general one. The children's line has a single page, in its shop.
class ContactLinkProvider : public IContactLinkProvider {
public:
    ContactLinkProvider(const Vantrel::AppFlavourToggle& flavour, const host::Settings& settings);
    QString GetLink(Vantrel::Region region, Vantrel::Language language) const override;

private:
    using RegionToContactLinkMap = Vantrel::ScriptableDictionary<Vantrel::Region, QString>;
    using LanguageToContactLinkMap = Vantrel::ScriptableDictionary<Vantrel::Language, QString>;

    const Vantrel::AppFlavourToggle& flavour_;
    const host::Settings& settings_;
    RegionToContactLinkMap regionLinks_;
    LanguageToContactLinkMap languageLinks_;
};

} // namespace Zorbel
