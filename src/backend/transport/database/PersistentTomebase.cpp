#include "backend/transport/database/PersistentTomebase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace Vantrel {
namespace {

constexpr int kBusyTimeoutMs = 2000;

// Checking a whole file takes time in proportion to its size. So that a long history does not slow every start, a
// large file is checked only after a read or write has met damage, which leaves a mark beside it.
constexpr qint64 kAlwaysCheckedBytes = 512 * 1024;
constexpr char kDamageMarkSuffix[] = ".suspect";

// `position` grows with every write, so it gives a collection's order. Deleted documents are overwritten: they hold
// tokens and children's names.
constexpr char kSchema[] = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA secure_delete = ON;
    CREATE TABLE IF NOT EXISTS collections (name TEXT PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS documents (
        position INTEGER PRIMARY KEY AUTOINCREMENT,
        collection TEXT NOT NULL,
        id INTEGER NOT NULL,
        body TEXT NOT NULL,
        UNIQUE (collection, id));
)";

class CorruptFile : public DatabaseException {
public:
    using DatabaseException::DatabaseException;
};

void Check(sqlite3& connection, int result) {
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
        QFile(QFile::decodeName(sqlite3_db_filename(&connection, "main")) + kDamageMarkSuffix).open(QFile::WriteOnly);
        throw CorruptFile("The local database is corrupt");
    }
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw DatabaseUnavailableException(std::string("Local database: ") + sqlite3_errstr(result));
}

void Execute(sqlite3& connection, const char* sql) {
    Check(connection, sqlite3_exec(&connection, sql, nullptr, nullptr, nullptr));
}

int Bind(sqlite3_stmt* statement, int index, qint64 value) {
    return sqlite3_bind_int64(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const QByteArray& text) {
    return sqlite3_bind_text64(statement, index, text.constData(), static_cast<sqlite3_uint64>(text.size()),
                               SQLITE_TRANSIENT, SQLITE_UTF8);
}

/// Runs one statement with its parameters bound, and gives the first column of each row.
QByteArrayList Query(sqlite3& connection, const char* sql, const auto&... parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(connection, sqlite3_prepare_v2(&connection, sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, &sqlite3_finalize);
    [[maybe_unused]] int index = 0;
    (Check(connection, Bind(statement, ++index, parameters)), ...);

    QByteArrayList rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        rows.append(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    Check(connection, result);
    return rows;
}

/// SQLite gives its side files the permissions of the main one, so that one must exist, private, before it is opened.
void CreatePrivately(const QString& path) {
    constexpr auto kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
    const QString folder = QFileInfo(path).path();
    const bool made = QDir().mkpath(folder) && QFile::setPermissions(folder, kOwnerOnly | QFile::ExeOwner) &&
                      (QFile::exists(path) || QFile(path).open(QIODevice::WriteOnly, kOwnerOnly)) &&
                      QFile::setPermissions(path, kOwnerOnly);
    if (!made)
        throw DatabaseException("Cannot create " + path.toStdString());
}

} // namespace

PersistentTomebase::PersistentTomebase(QString path) : path_(std::move(path)), connection_(nullptr, &sqlite3_close) {
    try {
        Open();
    } catch (const CorruptFile&) {
        SetAside();
    }
}

void PersistentTomebase::Open() {
    CreatePrivately(path_);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(QFile::encodeName(path_), &connection, SQLITE_OPEN_READWRITE, nullptr);
    connection_.reset(connection);
    if (!connection)
        throw std::bad_alloc();
    Check(*connection, result);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    const bool needsCheck = QFile::remove(path_ + kDamageMarkSuffix) || QFileInfo(path_).size() <= kAlwaysCheckedBytes;
    if (needsCheck && Query(*connection, "PRAGMA quick_check(1)") != QByteArrayList{"ok"})
        Check(*connection, SQLITE_CORRUPT);
    Execute(*connection, kSchema);
}

void PersistentTomebase::SetAside() {
    connection_.reset();
    QString aside;
    for (int number = 1; aside.isEmpty() || QFile::exists(aside); ++number)
        aside = path_ + ".corrupt-" + QString::number(number);
    const bool moved = QFile::rename(path_, aside);
    wasSetAside_ = moved;
    for (const char* sideFile : {"-wal", "-shm"})
        QFile::rename(path_ + sideFile, aside + sideFile);
    Open();
    if (!moved)
        throw DatabaseException("Cannot set aside " + path_.toStdString());
}

bool PersistentTomebase::IsEmpty() const {
    return Query(*connection_, "SELECT name FROM collections LIMIT 1").isEmpty();
}

void PersistentTomebase::Clear() {
    Transaction([&] { Execute(*connection_, "DELETE FROM documents; DELETE FROM collections"); });
    // The log still holds the old pages. This cannot succeed inside a transaction, and need not.
    sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void PersistentTomebase::Transaction(const std::function<void()>& work) {
    Execute(*connection_, "SAVEPOINT work");
    try {
        work();
        Execute(*connection_, "RELEASE work");
    } catch (...) {
        // Unchecked: after some errors SQLite has rolled back already, and the first error is the one to report.
        sqlite3_exec(connection_.get(), "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
        throw;
    }
}

void PersistentTomebase::Put(const QString& collection, qint64 id, const data::Json& document) {
    Transaction([&] {
        Query(*connection_, "INSERT OR IGNORE INTO collections VALUES (?)", collection.toUtf8());
        Query(*connection_, "INSERT OR REPLACE INTO documents (collection, id, body) VALUES (?, ?, ?)",
              collection.toUtf8(), id, data::Dump(document));
    });
}

std::optional<data::Json> PersistentTomebase::Find(const QString& collection, qint64 id) const {
    const auto rows =
        Query(*connection_, "SELECT body FROM documents WHERE collection = ? AND id = ?", collection.toUtf8(), id);
    if (rows.isEmpty())
        return std::nullopt;
    return data::ParseJson(rows.front());
}

data::Json PersistentTomebase::All(const QString& collection, qint64 firstID) const {
    data::Json documents = data::Json::array();
    for (const QByteArray& body :
         Query(*connection_, "SELECT body FROM documents WHERE collection = ? AND id >= ? ORDER BY position",
               collection.toUtf8(), firstID))
        documents.push_back(data::ParseJson(body));
    return documents;
}

void PersistentTomebase::Erase(const QString& collection, qint64 id) {
    Query(*connection_, "DELETE FROM documents WHERE collection = ? AND id = ?", collection.toUtf8(), id);
}

} // namespace Vantrel
