#pragma once

#include "backend/transport/database/IBackendDB.h"

#include <memory>

struct sqlite3;

namespace Vantrel {

/// Keeps the documents in one SQLite file that only its owner can read.
class PersistentTomebase final : public IBackendDB {
public:
    /// Creates the file when it is missing. A corrupt one is set aside first.
    explicit PersistentTomebase(QString path);

    /// Renames the file to "NAME.corrupt-N", for someone to look into, and goes on with an empty one.
    void SetAside();
    bool WasSetAside() const { return wasSetAside_; }

    bool IsEmpty() const override;
    void Clear() override;
    void Transaction(const std::function<void()>& work) override;

    void Put(const QString& collection, qint64 id, const data::Json& document) override;
    std::optional<data::Json> Find(const QString& collection, qint64 id) const override;
    data::Json All(const QString& collection, qint64 firstID) const override;
    void Erase(const QString& collection, qint64 id) override;

private:
    void Open();

    QString path_;
    bool wasSetAside_ = false;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

} // namespace Vantrel
