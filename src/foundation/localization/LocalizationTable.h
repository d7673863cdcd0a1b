#pragma once

#include "foundation/localization/Language.h"

#include <QHash>
#include <QStringList>
#include <map>

namespace Vantrel {

/// A grid of cells: a row for each identifier, a column for each language.
template <class T>
class LocalizationTable {
public:
    const std::vector<Language>& GetLanguages() const { return languages_; }
    bool HasLanguage(Language language) const { return std::ranges::count(languages_, language) > 0; }
    bool HasIdentifier(const QString& id) const { return rows_.contains(id); }

    /// False for `NONE` and for a language that is listed already.
    bool AddNewLanguage(Language language) {
        if (language == Language::NONE || HasLanguage(language))
            return false;
        languages_.push_back(language);
        return true;
    }

    /// Adds the row and the column if they are new.
    void Set(const QString& id, Language language, T cell) {
        AddNewLanguage(language);
        rows_[id].insert_or_assign(language, std::move(cell));
    }

protected:
    const T* Find(const QString& id, Language language) const {
        const auto row = rows_.find(id);
        if (row == rows_.end())
            return nullptr;
        const auto cell = row->find(language);
        return cell == row->end() ? nullptr : &cell->second;
    }

private:
    std::vector<Language> languages_;
    QHash<QString, std::map<Language, T>> rows_;
};

/// Every text of the game.
class LocalizationTextTable : public LocalizationTable<QString> {
public:
    static constexpr auto kInvalidId = "INVALID_ID";

    /// The text, or a marker that says whether the row, the column or the cell is missing.
    QString Get(const QString& id, Language language) const;

    /// Reads a spreadsheet: a header with a title and language names, then an id and its texts in each row. Columns
    /// that name no language are skipped, and a repeated id replaces the earlier one. False without a header.
    bool ImportRows(const std::vector<QStringList>& rows);
};

/// The voice clip of every text that has one.
class LocalizationAudioTable : public LocalizationTable<engine::AudioClipReference> {
public:
    /// A language that has no column speaks English.
    engine::AudioClipReference Get(const QString& id, Language language) const;
};

/// The two tables, as gathered from the features' `texts.json` files.
struct LocalizationTables {
    LocalizationTextTable texts;
    LocalizationAudioTable voices;

    /// Reads every `texts.json` below `folder`; ":/" stands for all that is compiled in or mounted.
    static LocalizationTables Load(const QString& folder);
};

} // namespace Vantrel
