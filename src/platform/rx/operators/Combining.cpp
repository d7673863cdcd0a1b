/*
 * Joins several streams into one. SelectMany and Switch run a Flattener, which subscribes to the
 * stream selected for each value, and Merge is SelectMany over a range of streams. Concat walks
 * its list with a Sequence, which connects a source when the one before it completes, and Then is
 * a Concat of two.
 */
#include "platform/rx/Observable.h"

namespace rx::detail {
namespace {

/// Follows the stream made of each value, and completes when the source and all of those have.
class Flattener final : public Relay {
public:
    enum class Keep { All, Newest };

    Flattener(Sink& out, Selector selector, Keep keep) : Relay(out), selector_(std::move(selector)), keep_(keep) {}

private:
    // Its parent is the sink downstream, not the Flattener, so it goes on running after the source
    // completes and the Flattener ends.
    class Inner final : public Relay {
    public:
        Inner(Sink& out, Flattener& owner) : Relay(out), owner_(&owner) { ++owner.running_; }

    private:
        void OnCompleted() override { Leave(true); }
        void OnEnded() override { Leave(false); }

        void Leave(bool completed) {
            // Moved out so that each inner stream is counted down once: OnEnded follows
            // OnCompleted and then finds no owner.
            const auto owner = std::move(owner_);
            if (owner && --owner->running_ == 0 && completed)
                Out().Complete();
        }

        Ref<Flattener> owner_;
    };

    void OnNext(Value value) override {
        const Stream stream = selector_(value);
        const Ref<Relay> inner(new Inner(Out(), *this));
        if (keep_ == Keep::Newest) {
            // Ending the previous stream may make the source emit again; the nested call then ends
            // `inner`, and Listen below does nothing.
            if (const auto previous = std::exchange(newest_, inner))
                previous->End();
        }
        inner->Listen(stream);
    }

    void OnCompleted() override {
        if (--running_ == 0)
            Out().Complete();
    }

    // Breaks the reference cycle between newest_ and the inner relay's owner_, without ending the
    // inner stream.
    void OnEnded() override { newest_ = {}; }

    Selector selector_;
    Keep keep_;
    Ref<Relay> newest_;
    // Starts at 1 for the source itself: after two values it is 3, and the output completes when
    // the source and both streams have brought it to 0.
    int running_ = 1;
};

/// One subscriber's way through the streams of a `Concat`.
class Sequence final : public Counted {
public:
    Sequence(std::vector<Stream> sources, Sink& out) : sources_(std::move(sources)), out_(out) {}

    // A loop rather than recursion, so that thousands of sources that complete at once do not exhaust the stack.
    void Advance() {
        isNextDue_ = true;
        if (std::exchange(isAdvancing_, true))
            return;
        // A source that completes inside Connect calls Advance again, which sets isNextDue_ and
        // returns, and this loop takes the next one. An empty list completes out_ on the first
        // pass.
        while (std::exchange(isNextDue_, false)) {
            if (next_ == sources_.size())
                out_.Complete();
            else
                Connect(sources_[next_++], out_, {.onCompleted = [self = Ref(this)] { self->Advance(); }});
        }
        isAdvancing_ = false;
    }

private:
    std::vector<Stream> sources_;
    Sink& out_;
    std::size_t next_ = 0;
    bool isNextDue_ = false;
    bool isAdvancing_ = false;
};

} // namespace

Stream SelectMany(const Stream& source, Selector selector) {
    return Through(source, [selector](Sink& out) { return new Flattener(out, selector, Flattener::Keep::All); });
}

Stream Switch(const Stream& source, Selector selector) {
    return Through(source, [selector](Sink& out) { return new Flattener(out, selector, Flattener::Keep::Newest); });
}

Stream Merge(std::vector<Stream> sources) {
    return SelectMany(FromRange(std::move(sources)).Untyped(), As<Stream>);
}

Stream Concat(std::vector<Stream> sources) {
    return Stream([sources = std::move(sources)](Sink& out) { Ref(new Sequence(sources, out))->Advance(); });
}

Stream Then(const Stream& source, const Stream& next) {
    return Concat({IgnoreElements(source), next});
}

} // namespace rx::detail
