/*
 * Hands values and the final event to a list of sinks that may subscribe, leave, emit or terminate
 * from within a callback. Each running Next keeps its position in an Emission on the stack,
 * reached through emission_, and sinks_ is compacted once none is running.
 */
#include "platform/rx/detail/Hub.h"

#include <algorithm>

namespace rx::detail {

Hub::Hub() = default;
Hub::~Hub() = default;

Stream Hub::AsStream() {
    return Stream([self = Ref(this)](Sink& sink) { self->Add(sink); });
}

void Hub::Add(Sink& sink) {
    if (hasTerminated_)
        return TellEnd(sink);
    // Listed before AtEnd, because a sink that has already ended runs the cleanup at once, and
    // Remove expects to find it.
    sinks_.push_back(&sink);
    sink.AtEnd([self = Ref(this), sink = Ref(&sink)] { self->Remove(*sink); });
    Greet(sink);
}

void Hub::Remove(Sink& sink) {
    *std::ranges::find(sinks_, &sink) = nullptr;
    ++gaps_;
    CloseGaps();
}

void Hub::CloseGaps() {
    if (gaps_ == 0 || emission_)
        return;
    std::erase(sinks_, nullptr);
    gaps_ = 0;
}

// In line in Next, which every value of a subject or a property takes.
[[gnu::always_inline]] inline void Hub::Deliver(Emission& emission) {
    while (emission.next < emission.end) {
        if (const Ref<Sink> sink = sinks_[emission.next++])
            sink->Next(emission.value);
    }
}

void Hub::Next(Value value) {
    if (hasTerminated_)
        return;
    const Ref<Hub> keepAlive(this);
    Emission emission{value, 0, sinks_.size()};
    Emission* const outer = std::exchange(emission_, &emission);
    Deliver(emission);
    emission_ = outer;
    if (gaps_ != 0)
        CloseGaps();
}

// Moves the running loop's own position: if the first of three sinks calls this, the other two get
// the value here, and that loop then finds `next` at 3 and stops.
void Hub::FinishEmission() {
    if (emission_)
        Deliver(*emission_);
}

void Hub::Fail(Error error) {
    Terminate(std::move(error));
}

void Hub::Complete() {
    Terminate(nullptr);
}

void Hub::Terminate(Error error) {
    if (std::exchange(hasTerminated_, true))
        return;
    const Ref<Hub> keepAlive(this);
    error_ = std::move(error);
    FinishEmission();
    // A copy, because sinks remove themselves from sinks_ as they end.
    for (const Ref<Sink>& sink : std::vector<Ref<Sink>>(sinks_.begin(), sinks_.end())) {
        if (sink)
            TellEnd(*sink);
    }
}

void Hub::TellEnd(Sink& sink) const {
    error_ ? sink.Fail(error_) : sink.Complete();
}

} // namespace rx::detail
