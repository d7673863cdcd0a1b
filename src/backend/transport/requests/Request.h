#pragma once

#include "backend/transport/requests/Changes.h"
#include "backend/transport/requests/URLFormatter.h"
#include "platform/data/Json.h"

#include <QByteArray>
#include <optional>
#include <utility>

namespace Vantrel {

/// One call to the backend, before it knows the environment it goes to:
///
///     Request::Build(HttpMethod::PUT, "/v3/accounts/@accountID/").WithPathParams(AccountParam{id}).WithBody(edit)
class Request {
public:
    class Builder;
    using Header = std::pair<QByteArray, QByteArray>;

    /// Throws `std::invalid_argument` unless the endpoint is a relative URL beginning with "/".
    static Builder Build(HttpMethod method, const QString& endpoint);

    const QByteArray& Method() const { return method_; }
    /// Path and query, fully escaped.
    const QString& Endpoint() const { return endpoint_; }
    const std::optional<QByteArray>& Body() const { return body_; }
    const std::vector<Header>& Headers() const { return headers_; }
    /// What it changes on the backend; null for a request that only reads.
    const Change* Changes() const { return change_; }
    /// Whether the request sends or spends something, such as a one-time code: the network layer then never sends it
    /// again by itself, whatever its method; only the sender does, with its key.
    bool SentOnce() const {
        return change_ && (change_->kind == ChangeKind::Sends || change_->kind == ChangeKind::Spends);
    }

    /// Throws `std::invalid_argument` when the request has a header of that name already.
    Request& AddHeader(const QByteArray& name, const QByteArray& value);

private:
    Request() = default;

    QByteArray method_;
    QString endpoint_;
    std::optional<QByteArray> body_;
    std::vector<Header> headers_;
    const Change* change_ = nullptr;
};

/// Collects the records of a request. Each `With` leaves the builder it was called on unchanged.
class Request::Builder {
public:
    template <class Record>
    [[nodiscard]] Builder WithQuery(const Record& query) const {
        return With(&Builder::query_, URLFormatter::ParametersOf(query));
    }
    template <class Record>
    [[nodiscard]] Builder WithPathParams(const Record& pathParams) const {
        return With(&Builder::path_, URLFormatter::ParametersOf(pathParams));
    }
    template <class Record>
    [[nodiscard]] Builder WithBody(const Record& body) const {
        return With(&Builder::body_, std::optional(data::Serialize(body)));
    }
    /// Throws what `URLFormatter::Format` and `ChangeOf` throw.
    operator Request() const;

private:
    friend class Request;
    Builder(HttpMethod method, QString endpoint) : method_(method), endpoint_(std::move(endpoint)) {}

    template <class Slot>
    Builder With(Slot Builder::*slot, Slot value) const {
        Builder copy = *this;
        copy.*slot = std::move(value);
        return copy;
    }

    HttpMethod method_;
    QString endpoint_;
    URLFormatter::Parameters query_;
    URLFormatter::Parameters path_;
    std::optional<QByteArray> body_;
};

} // namespace Vantrel
