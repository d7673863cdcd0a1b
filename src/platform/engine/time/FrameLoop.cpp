#include "platform/engine/time/FrameLoop.h"

#include "platform/engine/Guard.h"
#include "platform/engine/time/Clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <map>
#include <optional>
#include <set>

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr rx::Duration kLongestFrame = 333ms;
constexpr auto kPatience = 30s;
// How long a server may take to see that a request it stalls has been given up on.
constexpr auto kGoneAtServer = 500ms;

/// Callbacks in order of due time, then of arrival. They may add and cancel one another while they run.
class Agenda {
public:
    rx::Subscription Add(FrameLoop::Callback callback, rx::Duration due = {}) {
        const Key key{due, ++lastTicket_};
        rx::detail::Ref<rx::detail::Scope> handle = rx::detail::MakeCleanup([entries = std::weak_ptr(entries_), key] {
            if (const auto alive = entries.lock())
                alive->extract(key); // Out of the map before it dies: its captures may cancel others.
        });
        entries_->emplace(key, Entry{std::make_shared<FrameLoop::Callback>(std::move(callback)), handle});
        return rx::Subscription(std::move(handle));
    }

    /// Calls each that was there at the start, and keeps it.
    void Repeat() {
        const auto newest = lastTicket_;
        for (auto entry = entries_->begin(); entry != entries_->end() && entry->first.second <= newest;) {
            const Key key = entry->first;
            const auto callback = entry->second.callback;
            Guard(*callback);
            entry = entries_->upper_bound(key);
        }
    }

    /// Calls and drops each that was there at the start and is due, and ends its handle, so that a lifetime that
    /// holds it lets it go. Tells whether there was any.
    bool RunDue(rx::Duration now = {}) {
        const Key last{now, lastTicket_};
        bool any = false;
        for (; !entries_->empty() && entries_->begin()->first <= last; any = true) {
            const Entry due = std::move(entries_->extract(entries_->begin()).mapped());
            Guard(*due.callback);
            due.handle->End();
        }
        return any;
    }

private:
    using Key = std::pair<rx::Duration, std::uint64_t>;
    struct Entry {
        std::shared_ptr<FrameLoop::Callback> callback;
        rx::detail::Ref<rx::detail::Scope> handle;
    };
    using Entries = std::map<Key, Entry>;

    std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
    std::uint64_t lastTicket_ = 0;
};

} // namespace

struct FrameLoop::State {
    rx::Duration now{}, delta{}, lastFrameAt{};
    std::set<std::uint64_t> busy;
    std::uint64_t lastBusy = 0;
    std::function<int()> stalled;
    std::optional<int> stalledAtGiveUp;
    Agenda timers, updates, lateUpdates, endOfFrame;
};

FrameLoop::FrameLoop(Clock& clock) : clock_(clock), state_(std::make_shared<State>()) {
    state_->lastFrameAt = clock.Monotonic();
}

FrameLoop::~FrameLoop() = default;

rx::Duration FrameLoop::Now() const {
    return state_->now;
}

float FrameLoop::DeltaTime() const {
    return std::chrono::duration<float>(state_->delta).count();
}

rx::Subscription FrameLoop::After(rx::Duration delay, Callback callback) {
    return state_->timers.Add(std::move(callback), state_->now + std::max(delay, rx::Duration()));
}

rx::Subscription FrameLoop::EachFrame(Callback callback) {
    return state_->updates.Add(std::move(callback));
}

rx::Subscription FrameLoop::EachLateFrame(Callback callback) {
    return state_->lateUpdates.Add(std::move(callback));
}

rx::Subscription FrameLoop::AtEndOfFrame(Callback callback) {
    return state_->endOfFrame.Add(std::move(callback));
}

void FrameLoop::RunFrame() {
    State& state = *state_;
    const rx::Duration time = clock_.Monotonic();
    state.delta = std::min(time - std::exchange(state.lastFrameAt, time), kLongestFrame);
    state.now += state.delta;

    state.timers.RunDue(state.now);
    state.updates.Repeat();
    state.lateUpdates.Repeat();
    while (state.endOfFrame.RunDue()) {
    }
}

void FrameLoop::Step(rx::Duration duration) {
    const rx::Duration end = Now() + duration;
    do {
        Settle();
        clock_.Advance(kFrame);
        RunFrame();
    } while (Now() < end);
}

bool FrameLoop::StepUntil(const std::function<bool()>& done, rx::Duration limit) {
    for (const rx::Duration end = Now() + limit; !done(); Step()) {
        if (Now() >= end)
            return false;
    }
    return true;
}

rx::Subscription FrameLoop::Busy() {
    const auto ticket = *state_->busy.insert(++state_->lastBusy).first;
    return rx::Subscription([state = std::weak_ptr(state_), ticket] {
        if (const auto alive = state.lock())
            alive->busy.erase(ticket);
    });
}

void FrameLoop::SetStallProbe(std::function<int()> stalled) {
    state_->stalled = std::move(stalled);
}

void FrameLoop::GiveUp() {
    if (state_->stalled)
        state_->stalledAtGiveUp = state_->stalled();
}

void FrameLoop::Settle() {
    QCoreApplication::processEvents();
    const auto stalled = [this] { return state_->stalled ? std::max(state_->stalled(), 0) : 0; };
    if (const auto before = std::exchange(state_->stalledAtGiveUp, std::nullopt); before && *before > 0) {
        const QDeadlineTimer goneAtServer(kGoneAtServer);
        while (stalled() >= *before && !goneAtServer.hasExpired()) {
            QThread::usleep(100);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    const QDeadlineTimer patience(kPatience);
    while (state_->busy.size() > static_cast<std::size_t>(stalled())) {
        if (patience.hasExpired())
            state_->busy.clear();
        QThread::usleep(100);
        QCoreApplication::processEvents();
    }
    // Without an event loop of Qt's own, nothing else carries out deleteLater().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace engine
