#pragma once

#include "platform/data/Json.h"
#include "platform/engine/storage/Storage.h"

#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace Vantrel {

/// The database file cannot be read or written, or lacks a value that must be there.
class DatabaseException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The file is sound but cannot be used now: the disk is full, say, or another program has locked it.
class DatabaseUnavailableException : public DatabaseException {
public:
    using DatabaseException::DatabaseException;
};

/// The device has no room left for the write.
class DatabaseFullException : public DatabaseUnavailableException, public engine::StorageFull {
public:
    using DatabaseUnavailableException::DatabaseUnavailableException;
};

/// A JSON record that names its collection: `static constexpr char kCollection[] = "AccountRecord";`.
template <class T>
concept StoredRecord = data::Record<T> && requires {
    QString(T::kCollection);
};

/// The local store of everything that belongs to the logged-in account: named collections of JSON documents.
/// A collection holds either a single document or documents keyed by the whole-number field `idKey`.
///
/// A document that cannot be read as its record is kept aside and taken out of its collection: the reads below then
/// go on as if it had never been written.
class IBackendDB {
public:
    static constexpr qint64 kLowestKey = std::numeric_limits<qint64>::min();

    virtual ~IBackendDB() = default;

    template <StoredRecord T>
    void Save(const T& record, const QString& label = {}) {
        Put(Name<T>(label), kSingle, record);
    }
    template <StoredRecord T>
    std::optional<T> Get(const QString& label = {}) const {
        return Read<T>(Name<T>(label), kSingle);
    }
    template <StoredRecord T>
    void Remove(const QString& label = {}) {
        Erase(Name<T>(label), kSingle);
    }

    template <StoredRecord T>
    void SaveForProfile(const T& record, qint64 profileID, const QString& label = {}) {
        Save(record, QString::number(profileID) + label);
    }
    template <StoredRecord T>
    std::optional<T> GetForProfile(qint64 profileID, const QString& label = {}) const {
        return Get<T>(QString::number(profileID) + label);
    }
    template <StoredRecord T>
    void RemoveForProfile(qint64 profileID, const QString& label = {}) {
        Remove<T>(QString::number(profileID) + label);
    }

    /// Replaces the record with the same key, which thereby moves behind all others.
    template <StoredRecord T>
    void SaveInCollection(const T& record, std::string_view idKey) {
        PutKeyed(Name<T>(), record, idKey);
    }
    /// In the order saved.
    template <StoredRecord T>
    std::vector<T> GetCollection() const {
        return ReadAll<T>(Name<T>(), kLowestKey);
    }
    template <StoredRecord T>
    std::optional<T> GetFromCollection(qint64 id) const {
        return Read<T>(Name<T>(), id);
    }
    template <StoredRecord T>
    void RemoveFromCollection(qint64 id) {
        Erase(Name<T>(), id);
    }

    template <StoredRecord T>
    void SaveInCollectionForProfile(const T& record, qint64 profileID, std::string_view idKey) {
        PutKeyed(Name<T>(QString::number(profileID)), record, idKey);
    }
    /// Records with a key below `firstKey` are not even read.
    template <StoredRecord T>
    std::vector<T> GetCollectionForProfile(qint64 profileID, qint64 firstKey = kLowestKey) const {
        return ReadAll<T>(Name<T>(QString::number(profileID)), firstKey);
    }
    template <StoredRecord T>
    std::optional<T> GetFromCollectionForProfile(qint64 id, qint64 profileID) const {
        return Read<T>(Name<T>(QString::number(profileID)), id);
    }
    template <StoredRecord T>
    void RemoveFromCollectionForProfile(qint64 id, qint64 profileID) {
        Erase(Name<T>(QString::number(profileID)), id);
    }

    /// The documents of the collection, readable or not: a read that gives fewer has set some aside.
    template <StoredRecord T>
    std::size_t CountCollection() const {
        return Count(Name<T>());
    }
    template <StoredRecord T>
    std::size_t CountCollectionForProfile(qint64 profileID) const {
        return Count(Name<T>(QString::number(profileID)));
    }

    void SaveLong(qint64 value, const QString& label);
    /// Nothing when the value was never saved, or cannot be read.
    std::optional<qint64> FindLong(const QString& label) const;
    /// Throws `DatabaseException` when `FindLong` finds nothing.
    qint64 GetLong(const QString& label) const;

    /// A collection counts from its first write until `Clear`, even with no document left.
    virtual bool IsEmpty() const = 0;
    virtual void Clear() = 0;
    /// Stores all that `work` writes, or nothing of it if it throws. Transactions nest.
    virtual void Transaction(const std::function<void()>& work) = 0;

    // The untyped documents, on which everything above is written.
    virtual void Put(const QString& collection, qint64 id, const data::Json& document) = 0;
    virtual std::optional<data::Json> Find(const QString& collection, qint64 id) const = 0;
    /// A JSON array.
    virtual data::Json All(const QString& collection, qint64 firstID) const = 0;
    virtual void Erase(const QString& collection, qint64 id) = 0;
    virtual std::size_t Count(const QString& collection) const = 0;
    /// Takes a document that is not the record it should be out of its collection, and keeps a copy of it elsewhere.
    virtual void KeepAside(const QString& collection, const data::Json& document, const std::string& why) const = 0;

private:
    static constexpr qint64 kSingle = 0;

    template <class T>
    static QString Name(const QString& suffix = {}) {
        return T::kCollection + suffix;
    }
    template <class T>
    std::optional<T> Read(const QString& collection, qint64 id) const {
        const auto document = Find(collection, id);
        return document ? Convert<T>(collection, *document) : std::nullopt;
    }
    template <class T>
    std::vector<T> ReadAll(const QString& collection, qint64 firstID) const {
        std::vector<T> records;
        for (const data::Json& document : All(collection, firstID)) {
            if (auto record = Convert<T>(collection, document))
                records.push_back(std::move(*record));
        }
        return records;
    }
    template <class T>
    std::optional<T> Convert(const QString& collection, const data::Json& document) const {
        try {
            return data::FromJson<T>(document);
        } catch (const data::JsonError& error) {
            KeepAside(collection, document, error.what());
            return std::nullopt;
        }
    }
    void PutKeyed(const QString& collection, const data::Json& document, std::string_view idKey);
};

} // namespace Vantrel
