/*
 * Holds the records read from the translation service's replies. The `Fields` methods pair a JSON
 * name with a member, in cases where the two differ; `DATA_FIELDS` serves where the names agree.
 * The JSON names belong to the service's protocol, while the members can be renamed if their pair
 * is kept.
 */
#pragma once

#include "platform/data/Fields.h"

#include <QString>
#include <vector>

// What the translation service answers.

namespace POEditor {

struct Project {
    int id = 0;
    QString name;
    int isPublic = 0;
    int isOpen = 0;
    QString creationDate;

    void Fields(auto& field) {
        field("id", id);
        field("name", name);
        // No C++ member can be called "@public", so this pair has to be spelled out.
        field("@public", isPublic);
        field("open", isOpen);
        field("created", creationDate);
    }
};

struct ProjectDetails : Project {
    QString description;
    QString referenceLanguage;
    int termsCount = 0;

    QString ToString() const;
    void Fields(auto& field) {
        // A project's details repeat the fields of its list entry, so the base reads those first.
        Project::Fields(field);
        field("description", description);
        field("reference_language", referenceLanguage);
        field("terms", termsCount);
    }
};

struct ProjectLanguage {
    QString name;
    QString code;
    int translationsCount = 0;
    double translationCompletion = 0;
    QString updateDate;

    void Fields(auto& field) {
        field("name", name);
        field("code", code);
        field("translations", translationsCount);
        field("percentage", translationCompletion);
        field("updated", updateDate);
    }
};

struct Translation {
    QString content;
    int fuzzy = 0;
    int proofread = 0;
    QString updated;

    // Here the member names are the JSON names, so renaming one changes what is read.
    DATA_FIELDS(content, fuzzy, proofread, updated)
};

struct Term {
    QString key;
    QString context;
    QString plural;
    QString creationDate;
    QString updateDate;
    Translation translation;
    QString reference;
    std::vector<QString> tags;
    QString comment;

    void Fields(auto& field) {
        // The service calls the key itself "term", and nests the text under "translation".
        field("term", key);
        field("context", context);
        field("plural", plural);
        field("created", creationDate);
        field("updated", updateDate);
        field("translation", translation);
        field("reference", reference);
        field("tags", tags);
        field("comment", comment);
    }
};

/// The service's verdict on a request.
struct Response {
    QString status;
    // Already a number, even when the service sent its code as text.
    int code = 0;
    QString message;
};

} // namespace POEditor
