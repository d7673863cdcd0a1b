#pragma once

#include "service/storage/Json.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

struct sqlite3;

namespace Zorbel::Service {

using Id = std::int64_t;

/// The service's SQLite file. A row is a JSON object keyed by column name; values are always bound.
class Database {
public:
    using Values = std::vector<Json>;

    Database(const std::filesystem::path& file, bool durable);

    /// Runs `work` while no other thread does, and undoes it when it throws. All other calls belong inside one.
    void Transact(const std::function<void()>& work);

    /// Runs one statement and gives the array of its rows.
    Json Run(const char* sql, const Values& values = {});
    /// Runs one statement whose change stays even when the transaction is undone, as a count of refusals must.
    void RunLasting(const char* sql, const Values& values);
    std::optional<Json> First(const char* sql, const Values& values);
    /// Runs an INSERT and gives the id of the new row.
    Id Insert(const char* sql, const Values& values);

private:
    void RunScript(const char* sql);
    void Check(int result) const;

    std::mutex mutex_;
    std::vector<std::pair<const char*, Values>> lasting_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

} // namespace Zorbel::Service
