/*
 * Turns a builder's collected parts into a finished request: the endpoint is checked when building
 * starts, and the conversion operator works out the method name, the change and the escaped URL.
 */
#include "backend/transport/requests/Request.h"

#include <algorithm>
#include <array>

namespace Vantrel {

Request::Builder Request::Build(HttpMethod method, const QString& endpoint) {
    // After a leading "//" the next part would be read as a host name.
    if (!endpoint.startsWith('/') || endpoint.startsWith("//"))
        throw std::invalid_argument("An endpoint must be a relative URL");
    return {method, endpoint};
}

Request& Request::AddHeader(const QByteArray& name, const QByteArray& value) {
    if (std::ranges::find(headers_, name, &Header::first) != headers_.end())
        throw std::invalid_argument("Duplicate header " + name.toStdString());
    headers_.emplace_back(name, value);
    return *this;
}

Request::Builder::operator Request() const {
    // Indexed by the value of HttpMethod, so the order must follow the enum: PUT is 2.
    constexpr std::array kMethodNames{"GET", "POST", "PUT", "DELETE"};
    Request request;
    request.method_ = kMethodNames.at(static_cast<std::size_t>(method_));
    request.body_ = body_;
    // Takes the raw pattern, since a filled URL would not match a row with placeholders.
    request.change_ = ChangeOf(method_, endpoint_);
    request.endpoint_ = URLFormatter::AddQuery(URLFormatter::Format(endpoint_, path_), query_);
    return request;
}

} // namespace Vantrel
