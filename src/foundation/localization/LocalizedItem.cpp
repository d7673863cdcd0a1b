/*
 * Keeps a translation in step with its id, its options and the current language. Changes lead to
 * `Refresh`, which calls the `UpdateItemTranslation` of the subclass once the language provider is
 * there. `LocalizedText` looks the text up, strips its quotes, fills in the replacements and
 * changes the case, in that order.
 */
#include "foundation/localization/LocalizedItem.h"

#include "foundation/localization/LocalizationTable.h"
#include "foundation/text/Format.h"

#include <QQmlInfo>

namespace Vantrel {

ZORBEL_QML_TYPE(LocalizedText);

void LocalizedItem::SetId(const QString& id) {
    if (id == textId())
        Refresh();
    else
        textId.Set(id);
}

void LocalizedItem::Created() {
    On(&LocalizedItem::textIdChanged, [this] { Refresh(); });
    languages_->CurrentLanguage().Subscribe(Life(), [this] { Refresh(); });
}

void LocalizedItem::Refresh() {
    if (languages_)
        UpdateItemTranslation();
}

void LocalizedText::Created() {
    for (const auto changed :
         {&LocalizedText::replacementsChanged, &LocalizedText::ignoreQuotesChanged, &LocalizedText::upperCaseChanged})
        On(changed, [this] { Refresh(); });
    LocalizedItem::Created();
}

void LocalizedText::UpdateItemTranslation() {
    // The text is cleared only on the step from an id to none. Later refreshes without an id leave
    // it alone, so a text set from outside survives a change of language.
    const bool wasTranslated = std::exchange(isTranslated_, !textId().isEmpty());
    if (!isTranslated_) {
        if (wasTranslated)
            text.Set({});
        return;
    }
    QString result = LocalizationValue();
    if (result == LocalizationTextTable::kInvalidId)
        qmlWarning(this) << "No text table has the id " << textId();
    if (!replacements().isEmpty())
        result = Format(result, QVariant(replacements()).toStringList());
    // Upper case comes last, so it covers the replacements too: "Zoé" becomes "ZOÉ".
    text.Set(upperCase() ? result.toUpper() : result);
}

QString LocalizedText::LocalizationValue() const {
    const QString value = Languages().GetTranslation(textId());
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    const bool isQuoted = value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"');
    return ignoreQuotes() && isQuoted ? value.mid(1, value.size() - 2) : value;
}

} // namespace Vantrel
