#pragma once

#include "platform/rx/Subject.h"

namespace Vantrel {

/// The time from an account's login to its logout. It owns the work that must outlive a screen but not the account.
class AccountLifetime {
public:
    /// Owns `work` until the logout; after that, ends it at once.
    void Add(rx::Subscription work);

    /// `stream` for as long as the account is connected. It fails with `AccountDisconnectedException` at the logout,
    /// and is not even started afterwards, so it may safely refer to the account's objects.
    template <class T>
    rx::Observable<T> Guard(const rx::Observable<T>& stream) const {
        return stream.TakeUntil(cutOff_);
    }

    bool HasEnded() const { return hasEnded_; }
    /// Cancels the work, then fails the guarded streams.
    void End();
    /// Says, before the logout, that the backend no longer holds the account, so nothing of it is worth keeping.
    void MarkDeleted() { deleted_ = true; }
    bool WasDeleted() const { return deleted_; }
    /// Cancels the work so far; the account goes on.
    void CancelWork() { work_.Clear(); }

private:
    bool hasEnded_ = false;
    bool deleted_ = false;
    rx::Subject<> cutOff_;
    rx::Lifetime work_;
};

} // namespace Vantrel
