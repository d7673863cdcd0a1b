#pragma once

#include "backend/transport/database/IBackendDB.h"

#include <memory>

struct sqlite3;

namespace engine {
class Storage;
}

namespace Vantrel {

class ILogger;

/// Keeps the documents in one SQLite file that only its owner can read.
class PersistentTomebase final : public IBackendDB {
public:
    /// Creates the file when it is missing. A corrupt one is set aside first, and what of it still reads is taken
    /// into a fresh one. What cannot be read is logged, and whether each write found room is told to `storage`.
    explicit PersistentTomebase(QString path, ILogger* logger = nullptr, engine::Storage* storage = nullptr);

    const QString& Path() const { return path_; }
    /// Whom each write tells whether it found room; null where nobody listens.
    engine::Storage* Storage() const { return storage_; }
    /// Renames the file to "NAME.corrupt-N", for someone to look into, and goes on with an empty one.
    void SetAside();
    bool WasSetAside() const { return wasSetAside_; }
    /// Writes the whole content, without the pages of deleted documents, to a new file at `path`.
    void WriteCopy(const QString& path);
    /// Adds every document of `other`, in its order, replacing those of the same collection and id.
    void TakeIn(const PersistentTomebase& other);
    /// Removes the file at `path` with its side files.
    static bool RemoveFile(const QString& path);
    /// Whether `path` names one of the files that SQLite keeps beside a database.
    static bool IsSideFile(const QString& path);

    bool IsEmpty() const override;
    void Clear() override;
    void Transaction(const std::function<void()>& work) override;

    void Put(const QString& collection, qint64 id, const data::Json& document) override;
    std::optional<data::Json> Find(const QString& collection, qint64 id) const override;
    data::Json All(const QString& collection, qint64 firstID) const override;
    void Erase(const QString& collection, qint64 id) override;
    std::size_t Count(const QString& collection) const override;
    void KeepAside(const QString& collection, const data::Json& document, const std::string& why) const override;

private:
    void Open();
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> OpenForWriting() const;
    /// Whether a file that was opened only for reading can now be written.
    bool LeftReadOnly();
    void OpenWithoutRoom();
    QString FreeCopyName() const;
    /// Within a transaction: stores a document's body as it stands, over any of the same collection and id.
    void PutBody(const QString& collection, qint64 id, const QByteArray& body);
    /// Copies the documents that can still be read out of a damaged file, or out of a copy of it with its header
    /// mended where none of them can.
    void Rescue(const QString& damaged);
    /// How many documents it copied.
    int RescueFrom(const QString& damaged);
    /// The documents that are JSON; the others are kept aside.
    data::Json Parsed(const QString& collection, const QByteArrayList& bodies) const;
    /// Copies a document beside the file, named by its content so that each is kept once, and takes it out.
    void KeepAside(const QString& collection, const QByteArray& body, const std::string& why) const;

    QString path_;
    ILogger* logger_;
    engine::Storage* storage_;
    bool wasSetAside_ = false;
    bool readOnly_ = false;
    int transactionDepth_ = 0;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

} // namespace Vantrel
