#pragma once

#include "service/LocalService.h"

#include <mutex>

namespace Zorbel::Service {

/// Stands in for SMS and e-mail: each message becomes a JSON line of a file and is handed to a listener.
class MessageOutbox {
public:
    MessageOutbox(std::filesystem::path file, std::function<void(const Message&)> listener);

    void Send(const Message& message);
    std::vector<Message> Sent() const;

private:
    std::filesystem::path file_;
    std::function<void(const Message&)> listener_;
    mutable std::mutex mutex_;
    std::vector<Message> sent_;
};

} // namespace Zorbel::Service
