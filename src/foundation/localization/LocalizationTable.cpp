/*
 * Fills the text and voice tables from JSON files or from spreadsheet rows, and answers lookups in
 * them. Loading walks a folder, takes each file through a parse cache that the whole process
 * shares, and adds its entries language by language, so a column appears with the first cell set
 * in it. A text that is missing gives a marker to show on the screen, while a missing voice gives
 * a default reference.
 */
#include "foundation/localization/LocalizationTable.h"

#include "platform/data/Json.h"

#include <QDirIterator>
#include <QFile>
#include <map>
#include <mutex>

namespace Vantrel {
namespace {

void AddEntry(LocalizationTables& tables, const QString& id, const data::Json& entry) {
    const bool hasVoice = entry.value("voice", false);
    for (const Language language : ICurrentLanguageProvider::SupportedLanguages()) {
        // The lower-case label is both the key in the JSON entry and the folder of the clip: "fr"
        // for the id "go" gives voices/fr/go.ogg.
        const QString code = LanguageLabel(language).toLower();
        const auto text = entry.find(code.toStdString());
        if (text == entry.end())
            continue;
        tables.texts.Set(id, language, data::FromJson<QString>(*text));
        // Reached only for a language that has a text, so a voiced entry gets no clip in the
        // languages it lacks.
        if (hasVoice)
            tables.voices.Set(id, language, engine::AudioClipReference(QString("voices/%1/%2.ogg").arg(code, id)));
    }
}

/// A file of texts, parsed once for each content that it has. The game reads them all at each start, and a test may
/// start it a thousand times in one process, where parsing them would take most of its time.
const data::Json& ReadTexts(const QString& path) {
    static std::mutex mutex;
    static std::map<QByteArray, data::Json> parsed;
    QFile file(path);
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const std::scoped_lock lock(mutex);
    // The key is the content, not the path: equal files share one parse, and a file that has
    // changed is parsed anew.
    auto found = parsed.find(bytes);
    if (found == parsed.end())
        found = parsed.emplace(std::move(bytes), data::ReadJsonFile(path)).first;
    // The reference outlives the lock because nothing is erased from the map, and a std::map does
    // not move its elements when others are added.
    return found->second;
}

} // namespace

QString LocalizationTextTable::Get(const QString& id, Language language) const {
    if (const QString* text = Find(id, language))
        return *text;
    // The row is checked before the column, so a lookup that lacks both reports the id.
    if (!HasIdentifier(id))
        return kInvalidId;
    return HasLanguage(language) ? "INVALID TRAD" : "INVALID_LANG";
}

bool LocalizationTextTable::ImportRows(const std::vector<QStringList>& rows) {
    if (rows.empty() || rows.front().size() < 2)
        return false;
    const QStringList& header = rows.front();
    for (int column = 1; column < header.size(); ++column) {
        const Language language = data::EnumFromName<Language>(header[column].toUpper()).value_or(Language::NONE);
        if (language == Language::NONE)
            continue;
        // Lists the language even if no row has a text for it; a known id then gives "INVALID
        // TRAD", not "INVALID_LANG".
        AddNewLanguage(language);
        for (const QStringList& row : std::span(rows).subspan(1)) {
            // A short row leaves its last cells missing. As `column` is at least 1, the check also
            // keeps `front` away from an empty row.
            if (column < row.size())
                Set(row.front(), language, row[column]);
        }
    }
    return true;
}

engine::AudioClipReference LocalizationAudioTable::Get(const QString& id, Language language) const {
    // English stands in only for a missing column. A language that has a column but no clip for
    // this id stays silent.
    const auto* clip = Find(id, HasLanguage(language) ? language : Language::ENG);
    return clip ? *clip : engine::AudioClipReference();
}

LocalizationTables LocalizationTables::Load(const QString& folder) {
    LocalizationTables tables;
    for (QDirIterator files(folder, {"texts.json"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const data::Json& file = ReadTexts(files.next());
        for (auto entry = file.begin(); entry != file.end(); ++entry)
            AddEntry(tables, QString::fromStdString(entry.key()), entry.value());
    }
    return tables;
}

} // namespace Vantrel
