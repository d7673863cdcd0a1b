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
#include "platform/engine/storage/Storage.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "playerdata/profiles/ProfileRepository.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Vantrel {
namespace {

constexpr char kLogTag[] = "Account";
/// Beside the database file, followed by the account's id: what the device had not sent when that account left it.
constexpr char kKeptSuffix[] = ".kept-";
/// Beside it too: a copy being written, which takes the kept copy's name only once it is whole.
constexpr char kWritingSuffix[] = ".leaving";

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
    PersistentTomebase::RemoveFile(database_.Path() + kWritingSuffix);
    // What still read of it has been kept; if that holds no usable login, the restore tells the family.
    if (database_.WasSetAside() && database_.IsEmpty()) {
        logger_.LogWarning(kLogTag, "The local database was corrupt and has been set aside", true);
        notice_.Raise();
        ForgetFamily();
    }
}

CurrentModules::~CurrentModules() {
    if (const Modules& current = modules_.Value())
        current->Lifetime().End();
}

void CurrentModules::CreateConnectedAccount(const BackendAccount& login, const std::function<void()>& setUp) {
    if (const Modules current = modules_.Value(); current && current->Account().ID() != login.id)
        current->Account().Logout();
    if (!database_.IsEmpty() && !BelongsTo(database_, login)) {
        // Should that fail, the login fails too: what is set aside is another family's.
        SetAsideForTheNextLogin();
        ForgetFamily();
    }

    Modules modules;
    QStringList restored;
    const auto store = [&] {
        try {
            database_.Transaction([&] {
                if (database_.IsEmpty())
                    restored = TakeInWorkKeptFor(login);
                modules = std::make_shared<ConnectedAccountModules>(sdk_, &login);
                // Set up as it will be used, and gone again with all that it wrote if that is not kept.
                if (setUp) {
                    MakeCurrent(modules);
                    setUp();
                }
            });
        } catch (...) {
            // The commit, after all that `setUp` wrote, may be refused too.
            if (setUp && modules && modules_.Value() == modules)
                MakeCurrent(nullptr);
            throw;
        }
    };
    if (engine::Storage* storage = database_.Storage(); setUp && storage)
        storage->Stores(store); // Its staged files are put in place only once the transaction is committed.
    else
        store();
    for (const QString& kept : restored) {
        if (!PersistentTomebase::RemoveFile(kept))
            logger_.LogWarning(kLogTag, "A copy of records that are back in use cannot be removed", true);
    }
    notice_.Drop();
    if (!setUp)
        MakeCurrent(modules);
}

bool CurrentModules::Restore() {
    if (!modules_.Value() && !database_.IsEmpty())
        MakeCurrent(Load());
    return modules_.Value() != nullptr;
}

CurrentModules::Modules CurrentModules::Load() {
    try {
        return std::make_shared<ConnectedAccountModules>(sdk_, nullptr);
    } catch (const DatabaseUnavailableException&) {
        throw;
    } catch (const std::runtime_error& error) {
        // It would fail the same way at every start, so the login goes.
        logger_.LogWarning(kLogTag, "The stored login is unusable: " + QString(error.what()), true);
        notice_.Raise();
        SignOut();
    }
    return nullptr;
}

// What only this device knows (brushings, progress and edits not sent yet) goes to a file of its own, without the
// tokens, until the next login into the same account takes it back in and sends it. Another account never sees it.
// The tokens go first, so that no copy holds them at any time, and a copy that cannot be finished leaves nothing.
void CurrentModules::SetAsideForTheNextLogin() {
    ForgetAccessToken(database_);
    const auto account = database_.Get<Account>();
    QString kept = database_.Path() + kKeptSuffix + (account ? QString::number(account->id) : "unknown");
    for (int number = 2; !account && QFile::exists(kept); ++number)
        kept = database_.Path() + kKeptSuffix + "unknown-" + QString::number(number);
    const QString writing = database_.Path() + kWritingSuffix;
    try {
        database_.WriteCopy(writing);
        PersistentTomebase::RemoveFile(kept);
        if (!QFile::rename(writing, kept))
            throw DatabaseException("Cannot name the copy " + kept.toStdString());
    } catch (const std::runtime_error&) {
        PersistentTomebase::RemoveFile(writing);
        throw;
    }
    logger_.LogWarning(kLogTag, "The device is logged out; what it has not sent is kept for the next login", true);
}

QStringList CurrentModules::TakeInWorkKeptFor(const BackendAccount& login) {
    QStringList taken;
    const QFileInfo file(database_.Path());
    for (const QFileInfo& kept : file.dir().entryInfoList({file.fileName() + kKeptSuffix + "*"}, QDir::Files)) {
        if (PersistentTomebase::IsSideFile(kept.fileName()))
            continue;
        const PersistentTomebase copy(kept.filePath(), &logger_);
        if (!copy.IsEmpty() && BelongsTo(copy, login)) {
            database_.TakeIn(copy);
            taken << kept.filePath();
        }
    }
    return taken;
}

void CurrentModules::SignOut() {
    try {
        if (!database_.IsEmpty())
            SetAsideForTheNextLogin();
    } catch (const std::runtime_error& error) {
        // Then the records stay where they are, for the next login into the same account.
        logger_.LogWarning(kLogTag, "The device is logged out; its records stay in place: " + QString(error.what()),
                           true);
        try {
            ForgetAccessToken(database_);
        } catch (const DatabaseException&) {
        }
        return;
    }
    ForgetFamily();
}

void CurrentModules::MakeCurrent(Modules modules) {
    watches_.Clear();
    previous_ = modules_.Value();
    if (previous_)
        previous_->Lifetime().End();
    if (!modules)
        return modules_.Set(nullptr);

    modules->Account().DisconnectionStream().Subscribe(watches_, [this, &lifetime = modules->Lifetime()] {
        // Nobody is logged in any more, even if the disk fails now.
        const rx::Subscription drop([this] { MakeCurrent(nullptr); });
        if (!lifetime.WasDeleted())
            return SignOut();
        // Nothing of a deleted family stays on the device, its address or number included.
        preferences_.DeleteKey(SyncConfig::LastAccountIdentifierKey);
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
