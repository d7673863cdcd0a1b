#include "service/storage/MessageOutbox.h"

#include "service/storage/Files.h"
#include "service/storage/Json.h"

namespace Zorbel::Service {

MessageOutbox::MessageOutbox(std::filesystem::path file, std::function<void(const Message&)> listener)
    : file_(std::move(file)), listener_(std::move(listener)) {}

void MessageOutbox::Send(const Message& message) {
    const Json line{{"kind", message.kind}, {"to", message.to}, {"code", message.code}, {"link", message.link}};
    {
        const std::scoped_lock lock(mutex_);
        AppendToPrivateFile(file_, line.dump() + '\n');
        sent_.push_back(message);
    }
    if (listener_)
        listener_(message);
}

std::vector<Message> MessageOutbox::Sent() const {
    const std::scoped_lock lock(mutex_);
    return sent_;
}

} // namespace Zorbel::Service
