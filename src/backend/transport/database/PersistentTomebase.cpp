#include "backend/transport/database/PersistentTomebase.h"

#include "foundation/logging/Logger.h"
#include "platform/engine/storage/Storage.h"
#include "platform/host/PrivateFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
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

/// The first page of a new file of this database, of pages of `pageSize` bytes, made beside `damaged`: the schema that
/// it holds behind the header names the page on which each table begins, which in every file of this database is the
/// same, for they are made in the same order and never dropped.
QByteArray NewFirstPage(const QString& damaged, int pageSize) {
    const QString path = damaged + ".schema";
    PersistentTomebase::RemoveFile(path);
    QByteArray page;
    {
        sqlite3* opened = nullptr;
        sqlite3_open_v2(QFile::encodeName(path), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> made(opened, &sqlite3_close);
        const QByteArray schema = "PRAGMA page_size = " + QByteArray::number(pageSize) + ";" + kSchema;
        if (!made || sqlite3_exec(opened, schema, nullptr, nullptr, nullptr) != SQLITE_OK)
            pageSize = 0;
    }
    if (QFile file(path); pageSize > 0 && file.open(QIODevice::ReadOnly))
        page = file.read(pageSize);
    PersistentTomebase::RemoveFile(path);
    return page.size() == pageSize ? page : QByteArray();
}

/// A copy of `damaged`, with its side files, whose header has again the fields that every file of this database
/// holds wherever they have been spoilt, or an empty name where the header is whole: a few spoilt bytes there would
/// otherwise hide every page behind them. With `schema`, the rest of its first page is that of a new file too.
QString WithHeaderRestored(const QString& damaged, bool schema) {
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
    QByteArray rest = file.readAll();
    if (schema) {
        const int size = (quint8(header[16]) << 8) | quint8(header[17]);
        const QByteArray page = NewFirstPage(damaged, size == 1 ? 65536 : size);
        if (page.isEmpty() || rest.size() < page.size() - kHeaderSize)
            return {};
        rest.replace(0, page.size() - kHeaderSize, page.mid(kHeaderSize));
    } else if (header == before) {
        return {};
    }
    const QString copy = damaged + ".restored";
    PersistentTomebase::RemoveFile(copy);
    QFile restored(copy);
    if (!restored.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner) ||
        !engine::Storage::WriteAll(restored, header) || !engine::Storage::WriteAll(restored, rest))
        return {};
    for (const char* sideFile : kSideFiles)
        QFile::copy(damaged + sideFile, copy + sideFile);
    return copy;
}

/// The log's checksum of `words` 32-bit words from `data`, from `sum` on, reading each in the order that its magic
/// number names; or back to the sum that it started from, given the one that it ended with.
using Sum = std::array<quint32, 2>;
Sum LogChecksum(const char* data, qsizetype words, bool bigEndian, Sum sum, bool backwards = false) {
    const auto word = [&](qsizetype index) {
        const auto* bytes = reinterpret_cast<const uchar*>(data + 4 * index);
        return bigEndian ? qFromBigEndian<quint32>(bytes) : qFromLittleEndian<quint32>(bytes);
    };
    for (qsizetype pair = 0; pair < words / 2; ++pair) {
        const qsizetype at = 2 * (backwards ? words / 2 - 1 - pair : pair);
        if (backwards) {
            sum[1] -= word(at + 1) + sum[0];
            sum[0] -= word(at) + sum[1];
        } else {
            sum[0] += word(at) + sum[1];
            sum[1] += word(at + 1) + sum[0];
        }
    }
    return sum;
}

constexpr qsizetype kLogHeaderSize = 32;
constexpr qsizetype kFrameHeaderSize = 24;
constexpr quint32 kLogMagic = 0x377f0682; // Its lowest bit: checksums read big-endian.
constexpr quint32 kLogVersion = 3007000;

/// Whether `header` is a log's header that checks.
bool LogHeaderChecks(const QByteArray& header) {
    const auto field = [&](int at) { return qFromBigEndian<quint32>(header.constData() + at); };
    const quint32 magic = field(0);
    if ((magic | 1) != (kLogMagic | 1) || field(4) != kLogVersion)
        return false;
    return LogChecksum(header.constData(), 6, magic & 1, {}) == Sum{field(24), field(28)};
}

/// The header of a log whose first frame, of pages of `pageSize` bytes, is `frame`, or nothing if no header leads to
/// it. Each frame's checksum goes on from the one before and the first from the header's, so the first frame's, run
/// back, gives the header's; its salts are the header's too, which leaves one field to solve for: the count of
/// checkpoints, which nothing else reads.
std::optional<QByteArray> LogHeaderBefore(const QByteArray& frame, int pageSize) {
    QByteArray content = frame.left(8) + frame.mid(kFrameHeaderSize, pageSize);
    const Sum last{qFromBigEndian<quint32>(frame.constData() + 16), qFromBigEndian<quint32>(frame.constData() + 20)};
    for (const bool bigEndian : {false, true}) {
        const Sum wanted = LogChecksum(content.constData(), content.size() / 4, bigEndian, last, true);
        QByteArray header(kLogHeaderSize, '\0');
        qToBigEndian<quint32>(kLogMagic | quint32(bigEndian), header.data());
        qToBigEndian<quint32>(kLogVersion, header.data() + 4);
        qToBigEndian<quint32>(quint32(pageSize), header.data() + 8);
        header.replace(16, 8, frame.mid(8, 8));
        const auto word = [&](int at) {
            const auto* bytes = reinterpret_cast<const uchar*>(header.constData() + at);
            return bigEndian ? qFromBigEndian<quint32>(bytes) : qFromLittleEndian<quint32>(bytes);
        };
        const Sum first = LogChecksum(header.constData(), 2, bigEndian, {});
        const quint32 second0 = first[0] + word(8) + first[1];
        const quint32 second1 = wanted[0] - second0 - word(16);
        if (wanted[1] != second1 + word(20) + wanted[0])
            continue;
        const quint32 checkpoints = second1 - first[1] - second0;
        if (bigEndian)
            qToBigEndian(checkpoints, header.data() + 12);
        else
            qToLittleEndian(checkpoints, header.data() + 12);
        qToBigEndian(wanted[0], header.data() + 24);
        qToBigEndian(wanted[1], header.data() + 28);
        if (LogHeaderChecks(header))
            return header;
    }
    return std::nullopt;
}

/// SQLite drops a log whose header does not check, and with it every change since the last checkpoint, without a
/// word: what a kill can leave. Where the first frame gives the header back, it is put back; a header that it does not
/// give is left for SQLite to drop as before. Tells whether it did.
bool MendLogHeader(const QString& database) {
    QFile log(database + "-wal");
    if (log.size() <= kLogHeaderSize || !log.open(QIODevice::ReadWrite))
        return false;
    const QByteArray header = log.read(kLogHeaderSize);
    if (LogHeaderChecks(header))
        return false;
    QFile file(database);
    int pageSize = 4096;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray start = file.read(18);
        const int stored = start.size() == 18 ? (quint8(start[16]) << 8) | quint8(start[17]) : 0;
        pageSize = stored == 1 ? 65536 : stored >= 512 && (stored & (stored - 1)) == 0 ? stored : pageSize;
    }
    const QByteArray frame = log.read(kFrameHeaderSize + pageSize);
    if (frame.size() < kFrameHeaderSize + pageSize)
        return false;
    const std::optional<QByteArray> mended = LogHeaderBefore(frame, pageSize);
    if (!mended)
        return false;
    return log.seek(0) && log.write(*mended) == kLogHeaderSize && log.flush();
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
    if (MendLogHeader(path_) && logger_)
        logger_->LogWarning(kLogTag, "The header of the database's log was spoilt; it was put back from the log");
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

// Damage at the start hides every page behind it: a copy with the header's known fields put back is read, and then one
// with the schema of a new file too.
void PersistentTomebase::Rescue(const QString& damaged) {
    if (RescueFrom(damaged) > 0)
        return;
    for (const bool schema : {false, true}) {
        const QString restored = WithHeaderRestored(damaged, schema);
        if (restored.isEmpty())
            continue;
        const int rescued = RescueFrom(restored);
        RemoveFile(restored);
        if (rescued > 0)
            return;
    }
}

// Damage is mostly one page or a few. A scan stops at the first, so it starts again behind it, at a growing distance
// until it finds documents again.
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
