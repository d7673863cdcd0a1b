#pragma once

#include "platform/engine/web/WebRequests.h"

namespace host {
class INetwork;
}

namespace Vantrel {

class ICrashLogger;
class ILogger;

/// Carries out one exchange with the backend, logs it without its secrets, and never retries.
class NetworkRequestPerformer {
public:
    NetworkRequestPerformer(engine::IWebRequests& web, host::INetwork& network, ILogger& logger,
                            ICrashLogger& crashLogger);

    /// The reply's text, no value for status 204, or one of the exceptions of BackendExceptions.h. A reply that is not
    /// the backend's, such as a page of HTML, is an `HttpException` whatever its status.
    rx::Observable<QByteArray> SendRequest(engine::WebRequest request);

private:
    rx::Observable<QByteArray> OnReply(const engine::WebRequest& request, const engine::WebResponse& reply);
    template <class Exception>
    Exception Reported(Exception exception, const engine::WebRequest& request);

    engine::IWebRequests& web_;
    host::INetwork& network_;
    ILogger& logger_;
    ICrashLogger& crashLogger_;
};

} // namespace Vantrel
