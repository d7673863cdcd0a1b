#pragma once

#include "backend/transport/account/AccountLifetime.h"

namespace Vantrel {

/// Makes `work` the account's: a subscriber starts it and hears of it, but only the logout stops it. It never runs
/// after the logout, so it may refer to the account's objects.
template <class T>
rx::Observable<T> AccountWork(AccountLifetime& account, const rx::Observable<T>& work) {
    return account.Guard(rx::Create<T>([&account, work](const rx::Observer<T>& caller) {
        account.Add(work.Subscribe([caller](const T& value) { caller.OnNext(value); },
                                   [caller](const rx::Error& error) { caller.OnError(error); },
                                   [caller] { caller.OnCompleted(); }));
    }));
}

/// Starts `work`, whose outcome nobody awaits: what fails is tried again by the next sync.
inline void StartInBackground(AccountLifetime& account, const rx::Observable<>& work) {
    if (!account.HasEnded())
        account.Add(work.CatchIgnore().Subscribe());
}

} // namespace Vantrel
