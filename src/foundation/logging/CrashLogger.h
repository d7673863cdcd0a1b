#pragma once

#include <exception>

namespace engine {
struct WebRequest;
}

namespace Vantrel {

/// Receives the failures that a crash reporter would want.
class ICrashLogger {
public:
    virtual ~ICrashLogger() = default;

    virtual void LogError(const std::exception& error) = 0;
    /// For a failed exchange with the backend.
    virtual void LogError(const std::exception& error, const engine::WebRequest& request) = 0;
};

/// Discards what it receives.
class EmptyCrashLogger : public ICrashLogger {
public:
    void LogError(const std::exception&) override {}
    void LogError(const std::exception&, const engine::WebRequest&) override {}
};

} // namespace Vantrel
