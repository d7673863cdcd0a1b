#pragma once

#include "platform/rx/detail/Callback.h"

namespace rx::detail {

/// A node in the tree of running work. Ending it ends its children, oldest first, and takes it out of its parent.
class Scope : public Counted {
public:
    ~Scope() override;

    bool HasEnded() const { return ended_; }
    void End();

    /// Takes ownership of `child`, which has no parent yet. It ends at once if this scope already has.
    void Adopt(Scope& child);
    void AtEnd(Action cleanup);

protected:
    virtual void OnEnded() {}

private:
    void LeaveParent();

    Scope* parent_ = nullptr;
    Scope* firstChild_ = nullptr;
    Scope* lastChild_ = nullptr;
    Scope* previous_ = nullptr;
    Scope* next_ = nullptr;
    bool ended_ = false;
};

/// A scope that runs `cleanup` when it ends.
Ref<Scope> MakeCleanup(Action cleanup);

} // namespace rx::detail
