#include "platform/engine/time/FrameLoop.h"

#include "platform/engine/Guard.h"
#include "platform/engine/time/Clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <map>
#include <set>

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr rx::Duration kLongestFrame = 333ms;
constexpr auto kPatience = 30s;
/// How long a connection that has been given up may take to close, as the other end sees it.
constexpr auto kGiveUpSettles = 2s;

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
    std::function<Stalls()> stalls;
    /// The stalls that had ended when requests began to be given up, and how many have been given up since, until as
    /// many more have ended or `settled` has expired.
    int endedAtGiveUp = -1;
    int givenUp = 0;
    QDeadlineTimer settled;
    std::chrono::nanoseconds waited{};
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

void FrameLoop::Pass(rx::Duration duration) {
    Settle();
    clock_.Advance(duration);
}

void FrameLoop::SetStallProbe(std::function<Stalls()> probe) {
    state_->stalls = std::move(probe);
}

std::chrono::nanoseconds FrameLoop::Waited() const {
    return state_->waited;
}

void FrameLoop::GaveUp() {
    State& state = *state_;
    if (!state.stalls)
        return;
    if (state.endedAtGiveUp < 0) {
        state.endedAtGiveUp = state.stalls().ended;
        state.givenUp = 0;
    }
    ++state.givenUp;
    state.settled = QDeadlineTimer(kGiveUpSettles);
}

void FrameLoop::Settle() {
    QCoreApplication::processEvents();
    const QDeadlineTimer patience(kPatience);
    const auto stalls = [this] { return state_->stalls ? state_->stalls() : Stalls(); };
    while (state_->busy.size() > std::size_t(std::max(stalls().held, 0))) {
        if (patience.hasExpired())
            state_->busy.clear();
        const auto sleeping = std::chrono::steady_clock::now();
        QThread::usleep(100);
        state_->waited += std::chrono::steady_clock::now() - sleeping;
        QCoreApplication::processEvents();
    }
    // The requests left will get no answer, so time runs for them. But the service may count a request that has been
    // given up as stalled a while longer, until its connection has closed, and a request under way would then pass
    // for it: until then, time runs as a phone's does; otherwise no faster than about a hundred times. A stall that
    // began since does not hold it up, nor does a service that has started again and so hung up on every one.
    State& state = *state_;
    const Stalls now = stalls();
    const bool closing = state.endedAtGiveUp >= 0 && now.held > 0 && now.ended >= state.endedAtGiveUp &&
                         now.ended < state.endedAtGiveUp + state.givenUp && !state.settled.hasExpired();
    if (!closing)
        state.endedAtGiveUp = -1;
    if (!state.busy.empty()) {
        const auto sleeping = std::chrono::steady_clock::now();
        QThread::usleep(std::chrono::microseconds(kFrame).count() / (closing ? 1 : 100));
        state.waited += std::chrono::steady_clock::now() - sleeping;
        QCoreApplication::processEvents();
    }
    // Without an event loop of Qt's own, nothing else carries out deleteLater().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace engine
