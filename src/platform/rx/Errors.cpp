/*
 * Chains each thread's live error sinks from newest to oldest and hands a reported error to the
 * newest. With no sink, or when its handler throws, the error is printed to standard error
 * instead.
 */
#include "platform/rx/Errors.h"

#include <cstdio>
#include <utility>

namespace rx {
namespace {

thread_local ErrorSink* newestSink = nullptr;

} // namespace

std::string Describe(const Error& error) {
    const auto* exception = ErrorAs<std::exception>(error);
    return exception ? exception->what() : "unknown error";
}

void ReportError(const Error& error) noexcept {
    try {
        if (newestSink)
            return newestSink->handler_(error);
    } catch (...) {
        // A failing handler must not hide the error it was given.
    }
    std::fprintf(stderr, "Unhandled error: %s\n", Describe(error).c_str());
}

ErrorSink::ErrorSink(std::function<void(Error)> handler)
    : handler_(std::move(handler)), older_(std::exchange(newestSink, this)) {}

ErrorSink::~ErrorSink() {
    // Sinks may be destroyed in any order, so this walks to whichever link points here, the head
    // included. It searches the current thread's chain, so a sink must be destroyed on the thread
    // that made it.
    ErrorSink** link = &newestSink;
    while (*link != this)
        link = &(*link)->older_;
    *link = older_;
}

} // namespace rx
