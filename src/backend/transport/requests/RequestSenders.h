#pragma once

#include "backend/transport/requests/Request.h"
#include "platform/rx/Observable.h"

namespace Vantrel {

/// How an API talks to the backend without an account.
class IDisconnectedBackendRequestSender {
public:
    virtual ~IDisconnectedBackendRequestSender() = default;

    /// Sends on each subscription, and fails as BackendExceptions.h describes or with `data::JsonError`.
    ///
    /// With `rx::Unit`, every success gives a value. Any other `T` is read from the reply: status 204 completes without
    /// a value, and an empty body is an error unless `T` is a `std::optional`.
    template <class T = rx::Unit>
    rx::Observable<T> Send(const Request& request) {
        if constexpr (std::is_same_v<T, rx::Unit>)
            return Exchange(request).AsUnit().DefaultIfEmpty();
        else
            return Exchange(request).Select(
                [](const QByteArray& text) { return data::Deserialize<T>(text.isEmpty() ? "null" : text); });
    }

protected:
    /// The reply's text; no value for status 204.
    virtual rx::Observable<QByteArray> Exchange(const Request& request) = 0;
};

/// The same for the logged-in account. From its logout on, a send fails with `AccountDisconnectedException`.
class IBackendRequestSender : public IDisconnectedBackendRequestSender {};

/// What the connected sender needs to know about tokens.
class IAccessTokenManager {
public:
    virtual ~IAccessTokenManager() = default;
    /// One token, refreshed first if the device's clock says that it has expired.
    virtual rx::Observable<QString> CurrentAccessToken() = 0;
    /// A token to send in place of `refused`, which the backend has just refused as expired: the pair is refreshed
    /// unless that has been done already. Fails with the refresh's error.
    virtual rx::Observable<QString> TokenInPlaceOf(const QString& refused) = 0;
};

} // namespace Vantrel
