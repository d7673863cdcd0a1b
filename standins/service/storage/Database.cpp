#include "service/storage/Database.h"

#include "service/storage/Files.h"

#include <sqlite3.h>

namespace Zorbel::Service {
namespace {

// Ids are never used twice, so that a device cannot mistake a new row for one that was deleted. They start beyond
// 32 bits, as a real backend's would after some years, so that a client that narrows one goes wrong at once.
// Instants are Unix seconds; tokens and codes are stored as digests. The pairs of a family descend by refreshes
// from one login; a minted access token belongs to the family of the token that asked for it, and its refresh token
// is never given out.
constexpr auto kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    email TEXT UNIQUE COLLATE NOCASE, phone_number TEXT UNIQUE, parental_email TEXT,
    parental_consent INTEGER NOT NULL, commercial_opt_in INTEGER NOT NULL, country TEXT,
    proven INTEGER NOT NULL DEFAULT 1);
CREATE TABLE IF NOT EXISTS tokens (
    access TEXT PRIMARY KEY, refresh TEXT NOT NULL, replaces TEXT,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, issued INTEGER NOT NULL, family TEXT,
    minted INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS tokens_by_predecessor ON tokens (replaces);
CREATE TABLE IF NOT EXISTS spent_tokens (
    refresh TEXT PRIMARY KEY, access TEXT NOT NULL, family TEXT NOT NULL,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, issued INTEGER NOT NULL, spent INTEGER);
CREATE TABLE IF NOT EXISTS codes (
    token TEXT PRIMARY KEY, purpose INTEGER NOT NULL, subject NOT NULL, digits TEXT NOT NULL, expires INTEGER NOT NULL,
    client TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS guesses (
    purpose INTEGER NOT NULL, subject NOT NULL, client TEXT NOT NULL, wrong INTEGER NOT NULL, last INTEGER NOT NULL,
    PRIMARY KEY (purpose, subject, client));
CREATE TABLE IF NOT EXISTS messages (
    address TEXT NOT NULL COLLATE NOCASE, sent INTEGER NOT NULL, client TEXT NOT NULL DEFAULT '');
CREATE INDEX IF NOT EXISTS messages_by_address ON messages (address);
CREATE TABLE IF NOT EXISTS changes (
    version INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    list TEXT NOT NULL, item INTEGER NOT NULL, deleted INTEGER NOT NULL, UNIQUE (account, list, item));
CREATE TABLE IF NOT EXISTS profiles (
    id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    first_name TEXT NOT NULL, birthday TEXT, goal INTEGER NOT NULL, updated INTEGER NOT NULL,
    picture_path TEXT, picture BLOB);
CREATE TABLE IF NOT EXISTS toothbrushes (
    profile INTEGER PRIMARY KEY REFERENCES profiles ON DELETE CASCADE,
    name TEXT NOT NULL, sync TEXT NOT NULL, serial TEXT NOT NULL, mac_address TEXT NOT NULL, first_used TEXT);
CREATE TABLE IF NOT EXISTS brushings (
    id INTEGER PRIMARY KEY AUTOINCREMENT, profile INTEGER NOT NULL REFERENCES profiles ON DELETE CASCADE,
    fingerprint TEXT NOT NULL, day TEXT NOT NULL, record TEXT NOT NULL, UNIQUE (profile, fingerprint));
CREATE TABLE IF NOT EXISTS answers (
    key TEXT PRIMARY KEY, request TEXT NOT NULL, status INTEGER NOT NULL, body TEXT NOT NULL, at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS progress (
    profile INTEGER PRIMARY KEY REFERENCES profiles ON DELETE CASCADE, document TEXT NOT NULL);
INSERT INTO sqlite_sequence (name, seq)
    SELECT name, seq FROM (SELECT 'accounts' AS name, 4300000000 AS seq UNION ALL SELECT 'profiles', 5600000000
                           UNION ALL SELECT 'brushings', 7800000000 UNION ALL SELECT 'changes', 9100000000)
    WHERE name NOT IN (SELECT name FROM sqlite_sequence);
)sql";

int Bind(sqlite3_stmt* statement, int index, const Json& value) {
    if (value.is_null())
        return sqlite3_bind_null(statement, index);
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return sqlite3_bind_int64(statement, index, value.is_boolean() ? value.get<bool>() : value.get<std::int64_t>());
}

Json Column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL: return nullptr;
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, index);
    default:
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        return std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, index)));
    }
}

} // namespace

Database::Database(const std::filesystem::path& file, bool durable) : connection_(nullptr, sqlite3_close) {
    AppendToPrivateFile(file, ""); // SQLite would create it readable by all.
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    connection_.reset(connection);
    Check(result);
    RunScript(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    RunScript("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
    Transact([this] {
        RunScript(kSchema);
        // A pair issued before refresh tokens had families is the first of its own.
        if (Run("SELECT name FROM pragma_table_info('tokens') WHERE name = 'family'").empty())
            RunScript("ALTER TABLE tokens ADD COLUMN family TEXT");
        // The country of an account made before it was kept is unknown.
        if (Run("SELECT name FROM pragma_table_info('accounts') WHERE name = 'country'").empty())
            RunScript("ALTER TABLE accounts ADD COLUMN country TEXT");
        // Whether a login has shown that whoever signed up reads the account's mail; unknown before, so taken as shown.
        if (Run("SELECT name FROM pragma_table_info('accounts') WHERE name = 'proven'").empty())
            RunScript("ALTER TABLE accounts ADD COLUMN proven INTEGER NOT NULL DEFAULT 1");
        if (Run("SELECT name FROM pragma_table_info('tokens') WHERE name = 'minted'").empty())
            RunScript("ALTER TABLE tokens ADD COLUMN minted INTEGER NOT NULL DEFAULT 0");
        // A refresh token spent before its time was kept is past being sent again.
        if (Run("SELECT name FROM pragma_table_info('spent_tokens') WHERE name = 'spent'").empty())
            RunScript("ALTER TABLE spent_tokens ADD COLUMN spent INTEGER");
        // Codes, guesses and messages count by the client that they came from. A code sent before was sent to nobody
        // that can type it now (its link still works), and guesses counted before locked out every client: they go.
        if (Run("SELECT name FROM pragma_table_info('codes') WHERE name = 'client'").empty())
            RunScript("ALTER TABLE codes ADD COLUMN client TEXT NOT NULL DEFAULT ''");
        if (Run("SELECT name FROM pragma_table_info('messages') WHERE name = 'client'").empty())
            RunScript("ALTER TABLE messages ADD COLUMN client TEXT NOT NULL DEFAULT ''");
        RunScript("CREATE INDEX IF NOT EXISTS messages_by_client ON messages (client)");
        if (Run("SELECT name FROM pragma_table_info('guesses') WHERE name = 'client'").empty()) {
            RunScript("DROP TABLE guesses");
            RunScript(kSchema);
        }
    });
}

void Database::Transact(const std::function<void()>& work) {
    const std::scoped_lock lock(mutex_);
    lasting_.clear();
    RunScript("BEGIN");
    try {
        work();
        RunScript("COMMIT");
    } catch (...) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        if (!lasting_.empty()) {
            RunScript("BEGIN");
            for (const auto& [sql, values] : lasting_)
                Run(sql, values);
            RunScript("COMMIT");
        }
        throw;
    }
}

void Database::RunLasting(const char* sql, const Values& values) {
    Run(sql, values);
    lasting_.emplace_back(sql, values);
}

Json Database::Run(const char* sql, const Values& values) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
    for (int index = 0; const Json& value : values)
        Check(Bind(statement, ++index, value));

    Json rows = Json::array();
    int result = sqlite3_step(statement);
    for (; result == SQLITE_ROW; result = sqlite3_step(statement)) {
        Json& row = rows.emplace_back();
        for (int index = 0; index < sqlite3_column_count(statement); ++index)
            row[sqlite3_column_name(statement, index)] = Column(statement, index);
    }
    Check(result);
    return rows;
}

std::optional<Json> Database::First(const char* sql, const Values& values) {
    Json rows = Run(sql, values);
    if (rows.empty())
        return std::nullopt;
    return std::make_optional(std::move(rows.front()));
}

Id Database::Insert(const char* sql, const Values& values) {
    Run(sql, values);
    return sqlite3_last_insert_rowid(connection_.get());
}

void Database::RunScript(const char* sql) {
    Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection_.get()));
}

} // namespace Zorbel::Service
