#pragma once

#include <optional>

namespace Vantrel {

class IPersistentKeyValueStorage;

/// Remembers, until the family has been told, that the game signed them out without being asked: because the backend
/// ended the session, because the login stored on the device could not be kept, or because a deletion of the account
/// whose reply was lost turned out to have been done. It outlasts a restart.
class SignOutNotice {
public:
    enum class Reason { SignedOut = 1, AccountDeleted = 2 };

    explicit SignOutNotice(IPersistentKeyValueStorage& preferences) : preferences_(preferences) {}

    void Raise(Reason reason = Reason::SignedOut);
    /// What there is to tell, if anything. From then on there is nothing.
    std::optional<Reason> Take();
    /// For a new login, after which the notice would be out of place.
    void Drop();

private:
    IPersistentKeyValueStorage& preferences_;
};

} // namespace Vantrel
