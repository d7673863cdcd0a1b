#pragma once

#include "backend/transport/requests/Request.h"

#include "platform/rx/Lifetime.h"

#include <QByteArray>
#include <QObject>
#include <vector>

namespace engine {
class Storage;
}

namespace Vantrel {

class IPersistentKeyValueStorage;

/// The keys of the changes sent, until the backend has answered one. A change sent again while its outcome is not
/// known, at once, after a popup or after a restart, carries the key that it had, so that the backend takes it for the
/// same request and answers it as it answered the first.
///
/// A change is known by its method, its address with its query, and its body. The keys are kept in the device's
/// preferences as one value, written whole each time that it changes and before the request leaves; each change only
/// as a digest that its key seals, so that no code, token or password that a request carries is stored. That value is
/// written beside the family's change that sends the request, not as part of it: a disk that refuses it leaves the
/// key in memory only, and the change kept. What the disk refused is written again once it takes a write, so that a
/// change answered meanwhile is not taken for unanswered after a restart.
class UnansweredChanges {
public:
    explicit UnansweredChanges(IPersistentKeyValueStorage& preferences, engine::Storage* storage);

    /// The key that the change was sent with, if it is still unanswered; else a new one, kept from now on.
    QByteArray KeyFor(const Request& request);
    /// Whether the change was sent and its outcome is not known yet.
    bool IsUnanswered(const Request& request) const;
    /// The backend has answered it: it was done, or refused and changed nothing. A PUT sets what it names, so once one
    /// is answered, an earlier one to the same address that is sent again is another change.
    void Answered(const Request& request);

private:
    struct Entry {
        QByteArray key;
        /// Of the method, the address and the body.
        QByteArray change;
        /// Of the method and the address.
        QByteArray target;
    };

    static constexpr std::size_t kMost = 64;

    /// The change's entry, if it is unanswered.
    std::vector<Entry>::const_iterator Find(const Request& request) const;
    void Write();

    IPersistentKeyValueStorage& preferences_;
    engine::Storage* storage_;
    std::vector<Entry> entries_;
    /// The preferences hold another value than `entries_`.
    bool unwritten_ = false;
    QObject turn_;
    rx::Lifetime life_;
};

} // namespace Vantrel
