/*
 * Replaces each value with the shared unit, so that just its timing remains.
 */
#include "platform/rx/Observable.h"

namespace rx::detail {

Stream AsUnit(const Stream& source) {
    return Transform(source, [](Value, Sink& out) { out.Next(&kUnit); });
}

} // namespace rx::detail
