/*
 * Makes the basic streams, which feed each sink on the spot, inside the call that subscribes it;
 * Defer first asks its callable for the stream to feed from.
 */
#include "platform/rx/Observable.h"

namespace rx::detail {

Stream Return(Ref<Box> value) {
    return Stream([value](Sink& sink) {
        sink.Next(value->Get());
        sink.Complete();
    });
}

Stream Empty() {
    return Stream([](Sink& sink) { sink.Complete(); });
}

Stream Throw(Error error) {
    return Stream([error](Sink& sink) { sink.Fail(error); });
}

Stream Defer(Callback<Stream()> makeStream) {
    return Stream([makeStream](Sink& sink) { makeStream().Feed(sink); });
}

} // namespace rx::detail
