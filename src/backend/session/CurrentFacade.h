#pragma once

#include "platform/rx/Observable.h"

#include <functional>
#include <memory>

namespace Vantrel {

/// One facade of whichever account is logged in, null while none is. A subscriber gets the present one at once, then
/// each change. All of an account's facades change in one step: when one is announced, every `Value` is the new one.
template <class Facade>
class CurrentFacade : public rx::Observable<std::shared_ptr<Facade>> {
public:
    using Pointer = std::shared_ptr<Facade>;

    CurrentFacade(const rx::Observable<Pointer>& changes, std::function<Pointer()> read)
        : rx::Observable<Pointer>(changes), read_(std::move(read)) {}

    Pointer Value() const { return read_(); }

private:
    std::function<Pointer()> read_;
};

} // namespace Vantrel
