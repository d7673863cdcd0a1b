#pragma once

#include "backend/session/CurrentFacade.h"
#include "backend/session/connection/ConnectedAccountModules.h"
#include "platform/rx/ReactiveProperty.h"

namespace Vantrel {

class ILogger;
class IPersistentKeyValueStorage;
class PersistentTomebase;
class SignOutNotice;

/// Opens and closes accounts on this device, and sees to it that the database only ever holds one family's records.
class CurrentModules {
public:
    CurrentModules(di::Container& sdk, PersistentTomebase& database, IPersistentKeyValueStorage& preferences,
                   SignOutNotice& notice, ILogger& logger);
    /// Ends the account without logging it out, in case someone still holds a facade.
    ~CurrentModules();

    /// Makes the account of a login or sign-up the current one. If that throws, nothing of the account is stored.
    /// What `setUp` writes, once the account is the current one, is stored with it as one change: the records, and
    /// the device's files that it stages (`engine::Storage::Stage`). If it throws, neither is kept.
    void CreateConnectedAccount(const BackendAccount& login, const std::function<void()>& setUp = {});
    /// Makes the stored account the current one. False if there is none that can be used.
    bool Restore();

    /// Follows one part of the current modules. A pointer to it keeps all of them alive.
    template <class Part>
    CurrentFacade<Part> Follow(Part& (ConnectedAccountModules::*part)()) const {
        const auto select = [part](const Modules& modules) {
            return modules ? std::shared_ptr<Part>(modules, &std::invoke(part, *modules)) : nullptr;
        };
        return {modules_.Select(select), [this, select] { return select(modules_.Value()); }};
    }

private:
    using Modules = std::shared_ptr<ConnectedAccountModules>;

    Modules Load();
    /// Keeps the records of the account that leaves, for its next login. Throws when they cannot be kept.
    void SetAsideForTheNextLogin();
    /// The files of records kept for this login's account, whose documents are now in the database.
    QStringList TakeInWorkKeptFor(const BackendAccount& login);
    /// Ends the login on this device, keeping what it has not sent.
    void SignOut();
    void MakeCurrent(Modules modules);
    void ForgetFamily();
    void UpdateMainProfileAge(ConnectedAccountModules& modules);

    di::Container& sdk_;
    PersistentTomebase& database_;
    IPersistentKeyValueStorage& preferences_;
    SignOutNotice& notice_;
    ILogger& logger_;
    /// Kept until the next change of account: a logout is called from inside these very objects.
    Modules previous_;
    rx::ReactiveProperty<Modules> modules_;
    rx::Lifetime watches_;
};

} // namespace Vantrel
