/*
 * Starts the service from the command line and keeps it running until a signal ends it. Wrong
 * options print the usage and give exit code 2, an exception gives 1, and an ordinary end or
 * --help gives 0. The service lives inside ServeUntilInterrupted, so leaving that function shuts
 * it down before the program exits.
 */
#include "service/LocalService.h"

#include <charconv>
#include <csignal>
#include <iostream>
#include <optional>
#include <span>

namespace Zorbel::Service {
namespace {

constexpr int kDefaultPort = 9222;

constexpr auto kUsage = R"(Usage: zorbel-service --data DIR [--port N] [--bundles DIR] [--settings FILE]
Zorbel's backend and asset host, on 127.0.0.1. Runs until interrupted.

  --data DIR       where accounts, credentials and the outbox are kept
  --port N         default 9222; 0 picks a free one
  --bundles DIR    the content bundles (default: bundles/ beside this program's folder)
  --settings FILE  a game's settings.json, to receive the credentials and the service's address
)";

// The whole text must be a number that fits 16 bits: "80x" stops before the end, "70000" is out of
// range, and an empty text has no digits. "0" passes.
std::optional<std::uint16_t> ParsePort(std::string_view text) {
    std::uint16_t port = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, port);
    return error == std::errc() && end == last ? std::optional(port) : std::nullopt;
}

/// Printing is how a message reaches the parent.
void Print(const Message& message) {
    std::cout << "\n=== Message for " << message.to << " ===\n";
    if (message.kind == "sms")
        std::cout << "Your Zorbel code is " << message.code;
    else if (message.kind == "login")
        std::cout << "Your temporary password is " << message.code << "\nOr log in with ./play --open, pasting "
                  << message.link;
    else if (message.kind == "consent")
        std::cout << "To give your consent as a parent, open " << message.link;
    else
        std::cout << "To download your data, open " << message.link;
    // Flushed at once, so that a parent reading through a pipe is not kept waiting.
    std::cout << '\n' << std::endl;
}

std::optional<Options> ParseOptions(std::span<char*> arguments) {
    // The link leads to the running program, so /opt/z/bin/zorbel-service finds /opt/z/bundles
    // whatever the current folder.
    Options options{.bundleFolder =
                        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "bundles",
                    .port = kDefaultPort,
                    .onMessage = Print,
                    .recordRequests = false,
                    .durable = true};
    // Takes one name and its value per round; of an option given twice, the last value counts.
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string_view name = arguments[0];
        const std::string_view value = arguments[1];
        if (name == "--data")
            options.dataFolder = value;
        else if (name == "--bundles")
            options.bundleFolder = value;
        else if (name == "--settings")
            options.settingsFile = value;
        else if (const auto port = ParsePort(value); name == "--port" && port)
            options.port = *port;
        else
            return std::nullopt;
    }
    // A name without its value is left over here: after "--data d --port" one argument remains,
    // which the loop does not take, so the options are refused.
    return arguments.empty() && !options.dataFolder.empty() ? std::optional(options) : std::nullopt;
}

void ServeUntilInterrupted(const Options& options) {
    // Blocked before the service starts, so that its threads leave these signals to us.
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const LocalService service(options);
    std::cout << "zorbel-service listens on " << service.Url() << std::endl;
    int received = 0;
    // Takes a signal that the mask above holds back. Returning then destroys the service in order,
    // which the signal's default action would not do.
    sigwait(&signals, &received);
}

} // namespace
} // namespace Zorbel::Service

int main(int argc, char** argv) try {
    using namespace Zorbel::Service;
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << kUsage;
        return 0;
    }
    const auto options = ParseOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    ServeUntilInterrupted(*options);
    return 0;
} catch (const std::exception& failure) {
    std::cerr << "zorbel-service: " << failure.what() << '\n';
    return 1;
}
