#pragma once

#include <QString>
#include <map>
#include <optional>

namespace host {

/// What differs between installations: hosts, credentials, links. The keys are listed in docs/settings.md.
class Settings {
public:
    explicit Settings(std::map<QString, QString> values = {});
    /// Reads a flat JSON object of texts. A missing file is an empty one; a malformed one is an error.
    static Settings FromFile(const QString& path);

    /// The value, else its built-in default. A missing "a.b.c" falls back to "a.b".
    std::optional<QString> Find(const QString& key) const;
    /// As `Find`, but a missing value is a `std::runtime_error` that names the key.
    QString Get(const QString& key) const;

    /// Holds until the program ends; the file is not touched.
    void Override(const QString& key, const QString& value);
    /// Sends every backend environment and the asset downloads to one service.
    void RedirectService(QString url);

private:
    std::map<QString, QString> values_;
};

} // namespace host
