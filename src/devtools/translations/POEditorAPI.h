#pragma once

#include "devtools/translations/TranslationRecords.h"
#include "platform/rx/Observable.h"

#include <QUrl>

namespace engine {
class IWebRequests;
}
namespace host {
class Settings;
}

namespace POEditor {

/// The service answered, and refused.
class APIException : public std::runtime_error {
public:
    explicit APIException(Response response)
        : runtime_error(response.message.toStdString()), response(std::move(response)) {}

    Response response;
};

/// Reads projects, languages and terms from the translation service, for tools that import texts. Each stream sends its
/// request when subscribed to. The token travels in the body alone, so no address or error holds it.
class POEditorAPI {
public:
    /// From the settings "translations.url" and "translations.token".
    POEditorAPI(const host::Settings& settings, engine::IWebRequests& web);

    rx::Observable<std::vector<Project>> FetchProjects() const;
    rx::Observable<ProjectDetails> FetchProjectDetails(int projectID) const;
    rx::Observable<std::vector<ProjectLanguage>> FetchProjectLanguages(int projectID) const;
    rx::Observable<std::vector<Term>> FetchTranslations(int projectID, const QString& language) const;

private:
    using Form = std::vector<std::pair<QString, QString>>;

    QUrl AddressOf(const QString& endPoint) const;
    /// Gives the member of that name in the reply's "result".
    template <class T>
    rx::Observable<T> Send(const QString& endPoint, Form form, const char* member) const;

    QString token_;
    QUrl baseAddress_;
    engine::IWebRequests& web_;
};

} // namespace POEditor
