#pragma once

#include "service/http/Exchange.h"

#include <memory>

namespace Zorbel::Service {

/// Listens on 127.0.0.1 for as long as it lives and hands each request, once it has come whole, to one handler, on
/// one of a few threads.
class HttpServer {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    /// Port 0 picks a free one. Throws when the port is taken.
    HttpServer(int port, const Handler& handler);
    /// Hangs up on every client rather than wait for it.
    ~HttpServer();

    int Port() const { return port_; }
    int StalledRequests() const;
    /// How many stalled requests have ended since the start, their connections closed.
    int EndedStalls() const;

private:
    class Listener;

    std::unique_ptr<Listener> listener_;
    int port_;
};

} // namespace Zorbel::Service
