#include "backend/session/connection/CurrentModules.h"

#include "backend/session/IAccountFacade.h"
#include "backend/session/SignOutNotice.h"
#include "backend/session/account/Account.h"
#include "backend/session/tokens/AccessTokenInstaller.h"
#include "backend/transport/account/BackendAccount.h"
#include "backend/transport/account/SyncConfig.h"
#include "backend/transport/database/PersistentTomebase.h"
#include "backend/transport/dates/BackendDateParser.h"
#include "foundation/logging/Logger.h"
#include "foundation/preferences/KeyValueStorage.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "playerdata/profiles/ProfileRepository.h"

namespace Vantrel {
namespace {

constexpr char kLogTag[] = "Account";

/// Whether the records on the device are those of the account that `login` opens: by the account's id, or, where its
/// record has been lost, by a child's.
bool BelongsTo(const IBackendDB& database, const BackendAccount& login) {
    const auto stored = database.Get<Account>();
    return stored ? stored->id == login.id : HoldsAChildOf(database, login);
}

} // namespace

CurrentModules::CurrentModules(di::Container& sdk, PersistentTomebase& database,
                               IPersistentKeyValueStorage& preferences, SignOutNotice& notice, ILogger& logger)
    : sdk_(sdk), database_(database), preferences_(preferences), notice_(notice), logger_(logger) {
    if (database_.WasSetAside()) {
        logger_.LogWarning(kLogTag, "The local database was corrupt and has been set aside", true);
        notice_.Raise();
        ForgetFamily();
    }
}

CurrentModules::~CurrentModules() {
    if (const Modules& current = modules_.Value())
        current->Lifetime().End();
}

void CurrentModules::CreateConnectedAccount(const BackendAccount& login) {
    if (const Modules current = modules_.Value(); current && current->Account().ID() != login.id)
        current->Account().Logout();
    if (!database_.IsEmpty() && !BelongsTo(database_, login))
        ForgetFamily();

    Modules modules;
    database_.Transaction([&] { modules = std::make_shared<ConnectedAccountModules>(sdk_, &login); });
    notice_.Drop();
    MakeCurrent(modules);
}

bool CurrentModules::Restore() {
    if (!modules_.Value() && !database_.IsEmpty() && HoldsAccessToken(database_))
        MakeCurrent(Load());
    return modules_.Value() != nullptr;
}

CurrentModules::Modules CurrentModules::Load() {
    try {
        return std::make_shared<ConnectedAccountModules>(sdk_, nullptr);
    } catch (const DatabaseUnavailableException&) {
        throw;
    } catch (const std::runtime_error& error) {
        logger_.LogWarning(kLogTag, "The stored login is unusable: " + QString(error.what()), true);
        KeepForTheNextLogin();
        notice_.Raise();
    }
    return nullptr;
}

// It would fail the same way at every start, so the login goes. What only this device knows (brushings and changes
// not sent yet) stays, for the next login into the same account to send.
void CurrentModules::KeepForTheNextLogin() {
    try {
        database_.KeepCopy();
        logger_.LogWarning(kLogTag, "The device is logged out; a copy of its records is kept", true);
    } catch (const DatabaseException& error) {
        logger_.LogWarning(
            kLogTag, "The device is logged out; no copy of its records could be made: " + QString(error.what()), true);
    }
    ForgetAccessToken(database_);
}

void CurrentModules::MakeCurrent(Modules modules) {
    watches_.Clear();
    previous_ = modules_.Value();
    if (previous_)
        previous_->Lifetime().End();
    if (!modules)
        return modules_.Set(nullptr);

    modules->Account().DisconnectionStream().Subscribe(watches_, [this] {
        // Nobody is logged in any more, even if the disk fails now.
        const rx::Subscription drop([this] { MakeCurrent(nullptr); });
        ForgetFamily();
    });
    modules->Account().ParentalConsentGiven().Subscribe(watches_, [this, &account = *modules](bool given) {
        if (given)
            UpdateMainProfileAge(account);
    });
    modules_.Set(std::move(modules));
}

void CurrentModules::ForgetFamily() {
    preferences_.DeleteKey(SyncConfig::LocalBirthdateKey);
    database_.Clear();
}

/// A child's birthday stays on the device until a parent has consented to its being sent.
void CurrentModules::UpdateMainProfileAge(ConnectedAccountModules& modules) {
    const QString stored = preferences_.GetString(SyncConfig::LocalBirthdateKey, {});
    const auto birthday = BackendDateParser::TryParseBackendDate(stored.section('T', 0, 0));
    IProfileFacade& profiles = modules.Profile();
    if (!birthday || profiles.Profiles().IsEmpty())
        return;
    IProfile& first = *profiles.Profiles()[0];
    if (!ProfileName::IsValid(first.Name().Value()))
        return;
    const auto sending = profiles.EditProfile(first, ProfileName(first.Name().Value()), birthday,
                                              first.BrushingDuration().Value(), first.PauseToSpit().Value());
    modules.Lifetime().Add(sending.Subscribe([this] { preferences_.DeleteKey(SyncConfig::LocalBirthdateKey); }));
}

} // namespace Vantrel
