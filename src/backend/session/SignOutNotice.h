#pragma once

namespace Vantrel {

class IPersistentKeyValueStorage;

/// Remembers, until the family has been told, that the game signed them out without being asked: because the backend
/// ended the session, or because the login stored on the device could not be kept. It outlasts a restart.
class SignOutNotice {
public:
    explicit SignOutNotice(IPersistentKeyValueStorage& preferences) : preferences_(preferences) {}

    void Raise();
    /// Whether there is a notice to show. From then on there is none.
    bool Take();
    /// For a new login, after which the notice would be out of place.
    void Drop();

private:
    IPersistentKeyValueStorage& preferences_;
};

} // namespace Vantrel
