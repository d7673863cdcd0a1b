/*
 * Passes scopes between handles so that the work behind them ends once. Ending or handing on a
 * scope first empties the handle, so a callback that comes back to it finds nothing left to end.
 */
#include "platform/rx/Lifetime.h"

namespace rx {

Subscription::Subscription() = default;
Subscription::Subscription(Subscription&& other) noexcept = default;
Subscription::Subscription(detail::Ref<detail::Scope> scope) : scope_(std::move(scope)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    // The old work ends as this local is destroyed, when the new scope is already in place.
    const Subscription previous(std::exchange(scope_, std::move(other.scope_)));
    return *this;
}

Subscription::~Subscription() {
    Dispose();
}

void Subscription::Dispose() {
    if (const auto scope = std::move(scope_))
        scope->End();
}

bool Subscription::IsActive() const {
    return scope_ && !scope_->HasEnded();
}

void Subscription::MoveInto(detail::Scope& owner) {
    if (const auto scope = std::move(scope_))
        owner.Adopt(*scope);
}

Lifetime::Lifetime() = default;
Lifetime::Lifetime(Lifetime&& other) noexcept = default;

Lifetime& Lifetime::operator=(Lifetime&& other) noexcept {
    const Subscription previous(std::exchange(scope_, std::move(other.scope_)));
    return *this;
}

Lifetime::~Lifetime() {
    // A cleanup may add more.
    while (scope_)
        Clear();
}

void Lifetime::Add(Subscription subscription) {
    // The scope is made on first use, and again after Clear has taken the last one.
    if (!scope_)
        scope_ = new detail::Scope;
    subscription.MoveInto(*scope_);
}

void Lifetime::Clear() {
    // Cleanups that call Add while this runs fill a new scope, which the destructor's loop then
    // ends too.
    if (const auto scope = std::move(scope_))
        scope->End();
}

} // namespace rx
