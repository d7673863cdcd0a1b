#pragma once

#include "foundation/preferences/Toggles.h"

namespace host {
class Settings;
}

namespace Zorbel {

/// Picks the variant of the present flavour, anew at each read.
template <class T>
class FlavourProvider {
public:
    struct Variants {
        T zorbelGlobal;
        T zorbelChina;
        T pipsoKids;
    };

    FlavourProvider(Variants variants, const Vantrel::AppFlavourToggle& toggle)
        : variants_(std::move(variants)), toggle_(toggle) {}

    const T& Flavour() const {
        if (toggle_.IsPipsoKidsBuild())
            return variants_.pipsoKids;
        return toggle_.IsChinaBuild() ? variants_.zorbelChina : variants_.zorbelGlobal;
    }

private:
    Variants variants_;
    const Vantrel::AppFlavourToggle& toggle_;
};

struct GlobalFlavour {
    QString applicationName;
    QString logo;
};

/// What each flavour calls itself.
class GlobalFlavourProvider : public FlavourProvider<GlobalFlavour> {
public:
    explicit GlobalFlavourProvider(const Vantrel::AppFlavourToggle& toggle);
};

struct StoreLinkFlavour {
    QString appStoreLink;
};

/// Each flavour's page in its store.
class StoreLinkFlavourProvider : public FlavourProvider<StoreLinkFlavour> {
public:
    StoreLinkFlavourProvider(const Vantrel::AppFlavourToggle& toggle, const host::Settings& settings);
};

/// Binds the two providers above.
void FlavourInstaller(di::Container& container);

} // namespace Zorbel
