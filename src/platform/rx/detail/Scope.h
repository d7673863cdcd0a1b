#pragma once

#include "platform/rx/detail/Callback.h"

#include <cstdint>

namespace rx::detail {

/// A node in the tree of running work. Ending it ends its children, oldest first, and takes it out of its parent.
class Scope : public Counted {
public:
    ~Scope() override;

    bool HasEnded() const { return (flags_ & kEnded) != 0; }
    void End();

    /// Takes ownership of `child`, which has no parent yet. It ends at once if this scope already has.
    void Adopt(Scope& child);
    void AtEnd(Action cleanup);

protected:
    static constexpr std::uint8_t kEnded = 1;

    virtual void OnEnded() {}

    /// `kEnded`, and whatever flags a subclass adds in the other bits, so that it can test them all at once.
    std::uint8_t flags_ = 0;

private:
    void LeaveParent();

    Scope* parent_ = nullptr;
    Scope* firstChild_ = nullptr;
    Scope* lastChild_ = nullptr;
    Scope* previous_ = nullptr;
    Scope* next_ = nullptr;
};

/// A scope that runs `cleanup` when it ends.
Ref<Scope> MakeCleanup(Action cleanup);

} // namespace rx::detail
