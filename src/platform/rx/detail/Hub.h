#pragma once

#include "platform/rx/detail/Stream.h"

#include <vector>

namespace rx::detail {

/// The subscribers of a subject or a property. Streams share it, so it outlives its owner.
class Hub : public Counted {
public:
    Hub();
    ~Hub() override;

    Stream AsStream();
    bool HasObservers() const { return sinks_.size() > gaps_; }

    /// Reaches those who were subscribed when it began and still are at their turn.
    void Next(Value value);
    void Fail(Error error);
    void Complete();

    /// From inside an emission: delivers its value now to those still waiting for it.
    void FinishEmission();

protected:
    /// What a new subscriber is sent first.
    virtual void Greet(Sink&) {}

private:
    struct Emission {
        Value value;
        std::size_t next;
        std::size_t end;
    };

    void Add(Sink& sink);
    void Remove(Sink& sink);
    void Deliver(Emission& emission);
    void CloseGaps();
    void Terminate(Error error);
    void TellEnd(Sink& sink) const;

    // A sink that leaves during an emission leaves a gap, so that positions hold.
    std::vector<Sink*> sinks_;
    std::size_t gaps_ = 0;
    Emission* emission_ = nullptr;
    Error error_;
    bool hasTerminated_ = false;
};

} // namespace rx::detail
