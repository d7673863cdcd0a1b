/*
 * Posts form requests to the translation service and turns its JSON replies into records. Each
 * fetch names an endpoint, its form fields and the member of "result" it wants; `Send` adds the
 * token, and `ResultOf` checks the reply before that member is read. What these checks throw
 * reaches the subscriber as the stream's error.
 */
#include "devtools/translations/POEditorAPI.h"

#include "foundation/text/Format.h"
#include "platform/data/Json.h"
#include "platform/engine/web/WebRequests.h"
#include "platform/host/Settings.h"

namespace POEditor {
namespace {

// Compared with the code inside the reply's body, not with the HTTP status: a refusal can arrive
// under HTTP 200.
constexpr int kSuccess = 200;

struct APIResponse {
    struct Verdict {
        QString status;
        data::Json code; ///< A number, or its digits as a text.
        QString message;
        DATA_FIELDS(status, code, message)
    };

    // Optional, so that JSON without a verdict, such as `{}`, can be told from a refusal.
    std::optional<Verdict> response;
    data::Json result = data::Json::object();
    DATA_FIELDS(response, result)
};

// The HTTP status is checked first, because an error page need not be JSON; then the verdict must
// exist, and then its code must be 200.
data::Json ResultOf(const engine::WebResponse& reply) {
    if (reply.IsError())
        throw engine::WebError("HTTP " + std::to_string(reply.status));
    auto [verdict, result] = data::Deserialize<APIResponse>(reply.body);
    if (!verdict)
        throw data::JsonError("The reply is not the translation service's");
    // Both 200 and "200" give 200. A text that is not a number gives 0 and so counts as a refusal.
    const int code =
        verdict->code.is_string() ? verdict->code.get<QString>().toInt() : data::FromJson<int>(verdict->code);
    return code == kSuccess ? result : throw APIException({verdict->status, code, verdict->message});
}

QString RequireToken(const host::Settings& settings) {
    const QString token = settings.Find("translations.token").value_or(QString());
    return token.trimmed().isEmpty() ? throw std::invalid_argument("token is mandatory") : token;
}

} // namespace

QString ProjectDetails::ToString() const {
    return Vantrel::Format("Project #{0} {1}\n{2}\n{3} terms",
                           {QString::number(id), name, description, QString::number(termsCount)});
}

// `token_` is declared before `baseAddress_`, so a missing or blank token throws before the
// address is looked up.
POEditorAPI::POEditorAPI(const host::Settings& settings, engine::IWebRequests& web)
    : token_(RequireToken(settings)), baseAddress_(settings.Get("translations.url")), web_(web) {}

// A leading slash would make the endpoint replace the base's whole path. Without it, "/api/" gives
// "/api/v2/terms/list". The base must end in a slash to keep its last segment: "/path" gives
// "/v2/terms/list".
QUrl POEditorAPI::AddressOf(const QString& endPoint) const {
    // The endpoint is a path relative to the base address, which may itself lie below the host's root.
    return baseAddress_.resolved(QUrl(endPoint.startsWith('/') ? endPoint.mid(1) : endPoint));
}

// The reply's handler keeps the `member` pointer but not `this`, so `member` must outlive the
// stream, as a string literal does.
template <class T>
rx::Observable<T> POEditorAPI::Send(const QString& endPoint, Form form, const char* member) const {
    form.emplace_back("api_token", token_);
    QByteArrayList fields;
    // Only values are encoded, so names must be plain. Without this the `&` in a token "a&b" would
    // start a new field.
    for (const auto& [name, value] : form)
        fields << name.toUtf8() + '=' + QUrl::toPercentEncoding(value);
    return web_
        .Send({.method = "POST",
               .url = AddressOf(endPoint),
               .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
               .body = fields.join('&')})
        .Select([member](const engine::WebResponse& reply) { return data::FromJson<T>(ResultOf(reply)[member]); });
}

rx::Observable<std::vector<Project>> POEditorAPI::FetchProjects() const {
    return Send<std::vector<Project>>("/v2/projects/list", {}, "projects");
}

rx::Observable<ProjectDetails> POEditorAPI::FetchProjectDetails(int projectID) const {
    return Send<ProjectDetails>("/v2/projects/view", {{"id", QString::number(projectID)}}, "project");
}

rx::Observable<std::vector<ProjectLanguage>> POEditorAPI::FetchProjectLanguages(int projectID) const {
    return Send<std::vector<ProjectLanguage>>("/v2/languages/list", {{"id", QString::number(projectID)}}, "languages");
}

rx::Observable<std::vector<Term>> POEditorAPI::FetchTranslations(int projectID, const QString& language) const {
    return Send<std::vector<Term>>("/v2/terms/list", {{"id", QString::number(projectID)}, {"language", language}},
                                   "terms");
}

} // namespace POEditor
