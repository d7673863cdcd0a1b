#include "backend/transport/database/PersistentTomebase.h"

#include "foundation/logging/Logger.h"
#include "platform/engine/storage/Storage.h"
#include "platform/host/PrivateFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cerrno>
#include <sqlite3.h>

namespace Vantrel {
namespace {

constexpr int kBusyTimeoutMs = 2000;
constexpr char kLogTag[] = "Database";
/// Beside the main file while it is open.
constexpr std::array kSideFiles{"-wal", "-shm"};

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
    if (result == SQLITE_FULL || ((result & 0xff) == SQLITE_IOERR && sqlite3_system_errno(&connection) == ENOSPC))
        throw DatabaseFullException("Local database: the device has no room left");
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

struct StoredDocument {
    qint64 position = 0;
    QString collection;
    qint64 id = 0;
    QByteArray body;
};

/// Gives the documents behind `position`, in their order, until the end or the first error, whose code it returns.
int ReadDocumentsAfter(sqlite3& connection, qint64 position, const std::function<void(const StoredDocument&)>& take) {
    sqlite3_stmt* statement = nullptr;
    const char* sql = "SELECT position, collection, id, body FROM documents WHERE position > ? ORDER BY position";
    if (const int prepared = sqlite3_prepare_v2(&connection, sql, -1, &statement, nullptr); prepared != SQLITE_OK)
        return prepared;
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, &sqlite3_finalize);
    sqlite3_bind_int64(statement, 1, position);
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto text = [&](int column) {
            return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                              sqlite3_column_bytes(statement, column));
        };
        take({sqlite3_column_int64(statement, 0), QString::fromUtf8(text(1)), sqlite3_column_int64(statement, 2),
              text(3)});
    }
    return result;
}

/// A copy of `damaged`, with its side files, whose header has again the fields that every file of this database
/// holds wherever they have been spoilt, or an empty name where the header is whole: a few spoilt bytes there would
/// otherwise hide every page behind them.
QString WithHeaderRestored(const QString& damaged) {
    constexpr qsizetype kHeaderSize = 100;
    constexpr char kMagic[] = "SQLite format 3"; // With its terminating zero, the first 16 bytes.
    QFile file(damaged);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray header = file.read(kHeaderSize);
    if (header.size() < kHeaderSize)
        return {};
    const QByteArray before = header;
    header.replace(0, sizeof kMagic, QByteArray(kMagic, sizeof kMagic));
    const int pageSize = (quint8(header[16]) << 8) | quint8(header[17]);
    if (pageSize == 0 || (pageSize != 1 && (pageSize < 512 || (pageSize & (pageSize - 1)) != 0))) {
        header[16] = char(0x10); // 4096, SQLite's own choice, which this database never changes.
        header[17] = 0;
    }
    for (const int version : {18, 19}) {
        if (header[version] != 1 && header[version] != 2)
            header[version] = 2; // The log of this database.
    }
    header[21] = 64; // The payload fractions, fixed by the format.
    header[22] = 32;
    header[23] = 32;
    if (header[47] < 1 || header[47] > 4 || header.mid(44, 3) != QByteArray(3, 0))
        header.replace(44, 4, QByteArray("\0\0\0\4", 4));
    if (header.mid(56, 4) != QByteArray("\0\0\0\1", 4))
        header.replace(56, 4, QByteArray("\0\0\0\1", 4)); // UTF-8.
    if (header == before)
        return {};
    const QString copy = damaged + ".restored";
    PersistentTomebase::RemoveFile(copy);
    QFile restored(copy);
    if (!file.seek(0) || !restored.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner) ||
        !engine::Storage::WriteAll(restored, header) ||
        !engine::Storage::WriteAll(restored, file.readAll().mid(kHeaderSize)))
        return {};
    for (const char* sideFile : kSideFiles)
        QFile::copy(damaged + sideFile, copy + sideFile);
    return copy;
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

PersistentTomebase::PersistentTomebase(QString path, ILogger* logger, engine::Storage* storage)
    : path_(std::move(path)), logger_(logger), storage_(storage), connection_(nullptr, &sqlite3_close) {
    try {
        Open();
    } catch (const CorruptFile&) {
        const QString damaged = FreeCopyName();
        SetAside();
        Rescue(damaged);
    } catch (const DatabaseFullException&) {
        OpenWithoutRoom();
    }
}

// Writing needs room for its log. Without it, what was kept can still be read, and nothing is kept until there is room
// again.
void PersistentTomebase::OpenWithoutRoom() {
    readOnly_ = true;
    if (storage_)
        storage_->Refused();
    if (logger_)
        logger_->LogWarning(kLogTag,
                            "There is no room to write the local database: it is only read until there is room");
    const QByteArray address = QUrl::fromLocalFile(path_).toEncoded() + "?immutable=1";
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(address, &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    connection_.reset(connection);
    if (result == SQLITE_OK && sqlite3_exec(connection, "SELECT 1 FROM collections, documents LIMIT 0", nullptr,
                                            nullptr, nullptr) == SQLITE_OK)
        return;
    // A file that has never held anything reads as empty.
    sqlite3_open_v2(":memory:", &connection, SQLITE_OPEN_READWRITE, nullptr);
    connection_.reset(connection);
    if (!connection)
        throw std::bad_alloc();
    Execute(*connection, kSchema);
}

void PersistentTomebase::Open() {
    connection_.reset();
    connection_ = OpenForWriting();
}

std::unique_ptr<sqlite3, int (*)(sqlite3*)> PersistentTomebase::OpenForWriting() const {
    CreatePrivately(path_);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(QFile::encodeName(path_), &opened, SQLITE_OPEN_READWRITE, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, &sqlite3_close);
    if (!connection)
        throw std::bad_alloc();
    Check(*connection, result);
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
    const bool needsCheck = QFile::remove(path_ + kDamageMarkSuffix) || QFileInfo(path_).size() <= kAlwaysCheckedBytes;
    if (needsCheck && Query(*connection, "PRAGMA quick_check(1)") != QByteArrayList{"ok"})
        Check(*connection, SQLITE_CORRUPT);
    Execute(*connection, kSchema);
    return connection;
}

// Room may have been made since: the file is opened for writing again, or else the write is refused as before.
bool PersistentTomebase::LeftReadOnly() {
    try {
        connection_ = OpenForWriting();
    } catch (const DatabaseException&) {
        return false;
    }
    readOnly_ = false;
    if (logger_)
        logger_->LogInfo(kLogTag, "There is room to write the local database again");
    return true;
}

QString PersistentTomebase::FreeCopyName() const {
    QString aside;
    for (int number = 1; aside.isEmpty() || QFile::exists(aside); ++number)
        aside = path_ + ".corrupt-" + QString::number(number);
    return aside;
}

void PersistentTomebase::WriteCopy(const QString& path) {
    RemoveFile(path);
    Query(*connection_, "VACUUM INTO ?", QFile::encodeName(path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

void PersistentTomebase::TakeIn(const PersistentTomebase& other) {
    Transaction([&] {
        Check(*other.connection_, ReadDocumentsAfter(*other.connection_, 0, [&](const StoredDocument& document) {
            PutBody(document.collection, document.id, document.body);
        }));
    });
}

bool PersistentTomebase::RemoveFile(const QString& path) {
    for (const char* sideFile : kSideFiles)
        QFile::remove(path + sideFile);
    return QFile::remove(path) || !QFile::exists(path);
}

bool PersistentTomebase::IsSideFile(const QString& path) {
    return std::ranges::any_of(kSideFiles, [&](const char* sideFile) { return path.endsWith(sideFile); });
}

// Damage is mostly one page or a few. A scan stops at the first, so it starts again behind it, at a growing distance
// until it finds documents again.
void PersistentTomebase::Rescue(const QString& damaged) {
    if (RescueFrom(damaged) > 0)
        return;
    if (const QString restored = WithHeaderRestored(damaged); !restored.isEmpty()) {
        RescueFrom(restored);
        RemoveFile(restored);
    }
}

int PersistentTomebase::RescueFrom(const QString& damaged) {
    sqlite3* opened = nullptr;
    sqlite3_open_v2(QFile::encodeName(damaged), &opened, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> file(opened, &sqlite3_close);
    if (!file)
        return 0;
    int rescued = 0;
    try {
        Transaction([&] {
            qint64 after = 0;
            for (qint64 skip = 1; skip > 0 && skip < (qint64(1) << 40);) {
                const auto take = [&](const StoredDocument& document) {
                    PutBody(document.collection, document.id, document.body);
                    after = document.position;
                    skip = 1;
                    ++rescued;
                };
                const qint64 from = after;
                if (ReadDocumentsAfter(*file, from, take) == SQLITE_DONE)
                    break;
                if (after == from)
                    skip *= 2;
                after += skip;
            }
        });
    } catch (const DatabaseException& error) {
        if (logger_)
            logger_->LogWarning(kLogTag,
                                "What still reads of the damaged file cannot be kept: " + QString(error.what()));
        return 0;
    }
    if (logger_)
        logger_->LogWarning(kLogTag, QString("The local database was damaged; %1 documents of it could still be read "
                                             "and are kept")
                                         .arg(rescued));
    return rescued;
}

void PersistentTomebase::SetAside() {
    connection_.reset();
    const QString aside = FreeCopyName();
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
    if (readOnly_ && !LeftReadOnly()) {
        if (storage_)
            storage_->Refused();
        throw DatabaseFullException("Local database: there was no room to open it for writing");
    }
    const struct Depth {
        int& depth;
        explicit Depth(int& counter) : depth(++counter) {}
        ~Depth() { --depth; }
    } nesting(transactionDepth_);
    try {
        Execute(*connection_, "SAVEPOINT work");
        try {
            work();
            if (nesting.depth == 1 && storage_ && storage_->Refuses())
                throw DatabaseFullException("Local database: the device has no room left");
            Execute(*connection_, "RELEASE work");
        } catch (...) {
            // Unchecked: after some errors SQLite has rolled back already, and the first error is the one to report.
            // The outermost ends with a rollback, which takes no room: releasing its savepoint commits, which a full
            // disk may refuse again and leave the transaction open, so that nothing written after it would be kept.
            sqlite3_exec(connection_.get(), nesting.depth == 1 ? "ROLLBACK" : "ROLLBACK TO work; RELEASE work", nullptr,
                         nullptr, nullptr);
            throw;
        }
    } catch (const DatabaseFullException&) {
        if (storage_)
            storage_->Refused();
        throw;
    }
    if (storage_ && nesting.depth == 1)
        storage_->Kept();
}

void PersistentTomebase::Put(const QString& collection, qint64 id, const data::Json& document) {
    Transaction([&] { PutBody(collection, id, data::Dump(document)); });
}

void PersistentTomebase::PutBody(const QString& collection, qint64 id, const QByteArray& body) {
    Query(*connection_, "INSERT OR IGNORE INTO collections VALUES (?)", collection.toUtf8());
    Query(*connection_, "INSERT OR REPLACE INTO documents (collection, id, body) VALUES (?, ?, ?)", collection.toUtf8(),
          id, body);
}

std::optional<data::Json> PersistentTomebase::Find(const QString& collection, qint64 id) const {
    const auto rows =
        Query(*connection_, "SELECT body FROM documents WHERE collection = ? AND id = ?", collection.toUtf8(), id);
    const data::Json documents = Parsed(collection, rows);
    return documents.empty() ? std::nullopt : std::optional(documents.front());
}

data::Json PersistentTomebase::All(const QString& collection, qint64 firstID) const {
    return Parsed(collection,
                  Query(*connection_, "SELECT body FROM documents WHERE collection = ? AND id >= ? ORDER BY position",
                        collection.toUtf8(), firstID));
}

data::Json PersistentTomebase::Parsed(const QString& collection, const QByteArrayList& bodies) const {
    data::Json documents = data::Json::array();
    for (const QByteArray& body : bodies) {
        try {
            documents.push_back(data::ParseJson(body));
        } catch (const data::JsonError& error) {
            KeepAside(collection, body, error.what());
        }
    }
    return documents;
}

void PersistentTomebase::Erase(const QString& collection, qint64 id) {
    Transaction(
        [&] { Query(*connection_, "DELETE FROM documents WHERE collection = ? AND id = ?", collection.toUtf8(), id); });
}

std::size_t PersistentTomebase::Count(const QString& collection) const {
    return Query(*connection_, "SELECT COUNT(*) FROM documents WHERE collection = ?", collection.toUtf8())
        .value(0)
        .toULongLong();
}

void PersistentTomebase::KeepAside(const QString& collection, const data::Json& document,
                                   const std::string& why) const {
    KeepAside(collection, data::Dump(document), why);
}

void PersistentTomebase::KeepAside(const QString& collection, const QByteArray& body, const std::string& why) const {
    const QString digest = QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex().left(16);
    const QString copy = QString("%1.%2-%3.corrupt").arg(path_, collection, digest);
    const bool copied = QFile::exists(copy) || host::WritePrivateFile(copy, body);
    if (logger_) {
        logger_->LogWarning(kLogTag, QString("A %1 document cannot be read (%2) and is set aside%3")
                                         .arg(collection, QString::fromStdString(why),
                                              copied ? " as " + QFileInfo(copy).fileName() : QString()));
    }
    if (!copied)
        return; // Left in its place, so that it is not lost.
    try {
        Query(*connection_, "DELETE FROM documents WHERE collection = ? AND body = ?", collection.toUtf8(), body);
    } catch (const DatabaseException&) {
        // It is met, and skipped, again at the next read.
    }
}

} // namespace Vantrel
