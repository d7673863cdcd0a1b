#pragma once

#include "platform/rx/detail/Scope.h"

namespace rx {

/// The handle of running work, which ends when the handle is destroyed or reassigned.
class [[nodiscard]] Subscription {
public:
    Subscription();
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    template <class F>
        requires requires(F& f) {
            f();
        }
    Subscription(F cleanup) : Subscription(detail::MakeCleanup(std::move(cleanup))) {}

    explicit Subscription(detail::Ref<detail::Scope> scope);

    void Dispose();
    /// False once disposed, and once the stream has completed or failed.
    bool IsActive() const;

    /// Passes the work on to `owner`, leaving this handle empty.
    void MoveInto(detail::Scope& owner);

private:
    detail::Ref<detail::Scope> scope_;
};

/// Owns subscriptions and cleanups, and ends them in the order they were added. Finished ones leave by themselves.
/// Declare it after the members that its callbacks use.
class Lifetime {
public:
    Lifetime();
    Lifetime(Lifetime&& other) noexcept;
    Lifetime& operator=(Lifetime&& other) noexcept;
    ~Lifetime();

    /// Also takes a cleanup callable.
    void Add(Subscription subscription);
    /// Ends everything added so far; the lifetime stays usable.
    void Clear();

private:
    detail::Ref<detail::Scope> scope_;
};

} // namespace rx
