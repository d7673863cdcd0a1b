#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

namespace rx {

using Error = std::exception_ptr;

/// `Timeout` saw no value in time.
class TimeoutException : public std::runtime_error {
public:
    TimeoutException() : std::runtime_error("The operation has timed out.") {}
};

/// `First` or `Last` met a stream that completed without a value.
class EmptySequenceException : public std::runtime_error {
public:
    EmptySequenceException() : std::runtime_error("sequence is empty") {}
};

/// The exception's message.
std::string Describe(const Error& error);

/// The exception in `error` if it is an `E`, else null. It lives as long as `error` does.
template <class E>
const E* ErrorAs(const Error& error) {
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const E& exception) {
        return &exception;
    } catch (...) {
    }
    return nullptr;
}

/// Hands an error that nobody can handle to the newest `ErrorSink`, or to standard error if there is none.
void ReportError(const Error& error) noexcept;

/// Receives the reported errors of its thread for as long as it is the newest one alive.
class ErrorSink {
public:
    explicit ErrorSink(std::function<void(Error)> handler);
    ErrorSink(const ErrorSink&) = delete;
    ErrorSink& operator=(const ErrorSink&) = delete;
    ~ErrorSink();

private:
    friend void ReportError(const Error& error) noexcept;

    std::function<void(Error)> handler_;
    ErrorSink* older_;
};

} // namespace rx
