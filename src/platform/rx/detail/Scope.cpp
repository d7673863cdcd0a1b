/*
 * Implements the reference-counted tree that ties running work together. A parent holds one
 * reference to each child from Adopt until LeaveParent. End marks the scope, unlinks it, ends its
 * children and then calls OnEnded.
 */
#include "platform/rx/detail/Scope.h"

#include "platform/rx/Errors.h"

namespace rx::detail {
namespace {

class Cleanup final : public Scope {
public:
    explicit Cleanup(Action action) : action_(std::move(action)) {}

private:
    void OnEnded() override {
        try {
            // Taken out first, so that the closure is freed after the call even if this object
            // lives on.
            std::exchange(action_, {})();
        } catch (...) {
            ReportError(std::current_exception());
        }
    }

    Action action_;
};

} // namespace

Counted::~Counted() = default;

void Counted::Destroy() {
    delete this;
}

Scope::~Scope() {
    while (firstChild_)
        firstChild_->End();
}

void Scope::End() {
    if (HasEnded())
        return;
    // LeaveParent gives up the parent's reference, which may be the last one besides this.
    const Ref<Scope> keepAlive(this);
    flags_ |= kEnded;
    LeaveParent();
    while (firstChild_)
        firstChild_->End();
    OnEnded();
}

void Scope::Adopt(Scope& child) {
    // A cleanup passed to AtEnd after the end therefore runs at once, within that call.
    if (HasEnded())
        child.End();
    if (child.HasEnded())
        return;
    child.Retain();
    child.parent_ = this;
    child.previous_ = lastChild_;
    (lastChild_ ? lastChild_->next_ : firstChild_) = &child;
    lastChild_ = &child;
}

void Scope::AtEnd(Action cleanup) {
    Adopt(*MakeCleanup(std::move(cleanup)));
}

void Scope::LeaveParent() {
    if (!parent_)
        return;
    (previous_ ? previous_->next_ : parent_->firstChild_) = next_;
    (next_ ? next_->previous_ : parent_->lastChild_) = previous_;
    parent_ = previous_ = next_ = nullptr;
    Release();
}

Ref<Scope> MakeCleanup(Action cleanup) {
    return new Cleanup(std::move(cleanup));
}

} // namespace rx::detail
