#pragma once

#include "platform/rx/Observable.h"

#include <string>

namespace rx {

/// Writes down what a stream of numbers does: "1 2 |" for two values and completion, "1 !boom" for an error.
class Recorder {
public:
    explicit Recorder(const Observable<int>& stream) {
        stream.Subscribe(
            lifetime, [this](int value) { Note(std::to_string(value)); },
            [this](const Error& error) { Note("!" + Describe(error)); }, [this] { Note("|"); });
    }

    std::string events;
    Lifetime lifetime;

private:
    void Note(const std::string& event) { events += (events.empty() ? "" : " ") + event; }
};

} // namespace rx
