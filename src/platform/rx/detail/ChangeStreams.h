#pragma once

#include "platform/rx/Subject.h"

namespace rx::detail {

/// Tells of a collection's size. It is shared, because a subscriber may destroy the collection in mid-change.
struct Count final : Hub {
    void Greet(Sink& sink) override {
        const int current = value;
        sink.Next(&current);
    }

    int value = 0;
};

/// The change streams that collections and dictionaries have in common. They emit after the change, the count last.
template <class Element, class Replacement>
class ChangeStreams {
public:
    Observable<Element> ObserveAdd() const { return added_; }
    Observable<Element> ObserveRemove() const { return removed_; }
    /// Also emits when the new value equals the old.
    Observable<Replacement> ObserveReplace() const { return replaced_; }
    /// `Clear` emits here, and no removals.
    Observable<Unit> ObserveReset() const { return reset_; }
    Observable<int> ObserveCountChanged(bool notifyCurrentCount = false) const {
        return Observable<int>(count_->AsStream()).Skip(notifyCurrentCount ? 0 : 1);
    }

protected:
    void NotifyAdded(Element element) { Notify(added_, std::move(element), +1); }
    void NotifyRemoved(Element element) { Notify(removed_, std::move(element), -1); }
    void NotifyReplaced(Replacement replacement) { replaced_.OnNext(std::move(replacement)); }
    void NotifyReset() { Notify(reset_, Unit{}, -count_->value); }

private:
    template <class Event>
    void Notify(Subject<Event>& subject, Event event, int growth) {
        const Ref<Count> count = count_;
        count->value += growth;
        subject.OnNext(std::move(event));
        if (const int current = count->value; growth != 0)
            count->Next(&current);
    }

    Subject<Element> added_;
    Subject<Element> removed_;
    Subject<Replacement> replaced_;
    Subject<> reset_;
    Ref<Count> count_{new Count};
};

} // namespace rx::detail
