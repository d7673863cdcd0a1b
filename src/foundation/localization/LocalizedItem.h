#pragma once

#include "foundation/localization/Language.h"
#include "platform/engine/nodes/Node.h"

namespace Vantrel {

/// A node that stands for one row of the tables, and follows its id and the language.
class LocalizedItem : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, textId)

public:
    /// Refreshes even if the id is the same.
    void SetId(const QString& id);

protected:
    void Created() override;
    virtual void UpdateItemTranslation() = 0;

    /// Does nothing before `Created`.
    void Refresh();
    const ICurrentLanguageProvider& Languages() const { return *languages_; }

private:
    engine::Injected<ICurrentLanguageProvider> languages_{this};
};

/// A translation that is not shown by itself, for a blueprint to bind to:
///
///     LocalizedText { id: hint; textId: "signup/email" }
///     TextField { placeholderText: hint.text }
class LocalizedText : public LocalizedItem {
    Q_OBJECT
    /// The values of {0}, {1}...
    ZORBEL_PROPERTY(QVariantList, replacements)
    /// Strips one pair of double quotes around the translation.
    ZORBEL_PROPERTY(bool, ignoreQuotes, true)
    ZORBEL_PROPERTY(bool, upperCase)
    /// The result. While there is no `textId`, it may be set instead.
    ZORBEL_PROPERTY(QString, text)

public:
    void SetReplacements(const QVariantList& values) { replacements.Set(values); }

protected:
    void Created() override;
    void UpdateItemTranslation() override;

private:
    QString LocalizationValue() const;

    bool isTranslated_ = false;
};

} // namespace Vantrel
