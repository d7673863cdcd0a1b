/*
 * Gives each distinct request a key and keeps it until the request is answered, in memory and as
 * JSON in the preferences. KeyFor finds or adds an entry, Answered removes entries, and both save
 * through Write, which notes in unwritten_ whether the preferences took the value. The constructor
 * loads the kept entries and tries a refused write again when the storage reports that it is not
 * full.
 */
#include "backend/transport/requests/UnansweredChanges.h"

#include "foundation/preferences/KeyValueStorage.h"
#include "platform/data/Json.h"
#include "platform/engine/storage/Storage.h"

#include <QMessageAuthenticationCode>
#include <QUuid>
#include <algorithm>

namespace Vantrel {
namespace {

constexpr char kPreference[] = "UnansweredChanges";

QByteArray TargetOf(const Request& request) {
    return request.Method() + ' ' + request.Endpoint().toUtf8();
}

QByteArray ChangeOf(const Request& request) {
    return TargetOf(request) + '\n' + request.Body().value_or("");
}

// Each entry seals with its own key, so the same request gives a different digest in each one. A
// lookup therefore computes the digest anew for every entry it tries.
QByteArray Seal(const QByteArray& text, const QByteArray& key) {
    return QMessageAuthenticationCode::hash(text, key, QCryptographicHash::Sha256).toHex();
}

struct KeptChange {
    QString key;
    QString change;
    QString target;
    DATA_FIELDS(key, change, target)
};

} // namespace

UnansweredChanges::UnansweredChanges(IPersistentKeyValueStorage& preferences, engine::Storage* storage)
    : preferences_(preferences), storage_(storage) {
    if (storage_) {
        // unwritten_ is still false here, so a value that arrives at once on subscribing starts no
        // write.
        storage_->Full().Subscribe(life_, [this](bool full) {
            // Queued on turn_, so the write runs in a later turn of the event loop, and is dropped
            // if turn_ is destroyed first.
            if (!full && unwritten_)
                QMetaObject::invokeMethod(
                    &turn_,
                    [this] {
                        // Another Write may have succeeded since this call was queued.
                        if (unwritten_)
                            Write();
                    },
                    Qt::QueuedConnection);
        });
    }
    if (!preferences_.HasKey(kPreference))
        return;
    try {
        // Parsing ends before the first push_back, so unreadable text leaves entries_ empty rather
        // than half filled.
        const auto kept = data::Deserialize<std::vector<KeptChange>>(preferences_.GetString(kPreference, {}).toUtf8());
        for (const KeptChange& change : kept)
            entries_.push_back({change.key.toLatin1(), change.change.toLatin1(), change.target.toLatin1()});
    } catch (const data::JsonError&) {
        // A key that cannot be read makes the change's next send a new one, as before it was kept.
        preferences_.DeleteKey(kPreference);
    }
}

QByteArray UnansweredChanges::KeyFor(const Request& request) {
    if (const auto found = Find(request); found != entries_.end())
        return found->key;
    // With 64 entries kept, the oldest gives way to the new one; if its request is sent again, it
    // gets a new key.
    if (entries_.size() == kMost)
        entries_.erase(entries_.begin());
    const QByteArray key = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    entries_.push_back({key, Seal(ChangeOf(request), key), Seal(TargetOf(request), key)});
    Write();
    return key;
}

bool UnansweredChanges::IsUnanswered(const Request& request) const {
    return Find(request) != entries_.end();
}

void UnansweredChanges::Answered(const Request& request) {
    const QByteArray change = ChangeOf(request);
    const QByteArray target = TargetOf(request);
    const bool puts = request.Method() == "PUT";
    // With PUTs of name A and name B to one address unanswered, an answer to B drops both. For a
    // POST, only an entry with the same body goes.
    const auto erased = std::erase_if(entries_, [&](const Entry& entry) {
        return entry.change == Seal(change, entry.key) || (puts && entry.target == Seal(target, entry.key));
    });
    if (erased)
        Write();
}

std::vector<UnansweredChanges::Entry>::const_iterator UnansweredChanges::Find(const Request& request) const {
    const QByteArray change = ChangeOf(request);
    return std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.change == Seal(change, entry.key); });
}

void UnansweredChanges::Write() {
    std::vector<KeptChange> kept;
    for (const Entry& entry : entries_)
        kept.push_back(
            {QString::fromLatin1(entry.key), QString::fromLatin1(entry.change), QString::fromLatin1(entry.target)});
    // The text is made now and held by the lambda, so what is written does not depend on later
    // changes to entries_. An empty list removes the preference instead of storing "[]".
    const auto write = [this, value = kept.empty() ? QString() : QString::fromUtf8(data::Serialize(kept))] {
        if (value.isEmpty())
            preferences_.DeleteKey(kPreference, host::Sync::Soon);
        else
            preferences_.SetString(kPreference, value, host::Sync::Soon);
        // A refused write leaves the value before.
        unwritten_ =
            value.isEmpty() ? preferences_.HasKey(kPreference) : preferences_.GetString(kPreference, {}) != value;
    };
    if (storage_)
        return storage_->Beside(write);
    write();
}

} // namespace Vantrel
