#include "backend/transport/account/AccountLifetime.h"

#include "backend/transport/http/BackendExceptions.h"

namespace Vantrel {

void AccountLifetime::Add(rx::Subscription work) {
    if (!hasEnded_)
        work_.Add(std::move(work));
}

void AccountLifetime::End() {
    hasEnded_ = true;
    work_.Clear();
    cutOff_.OnError(AccountDisconnectedException());
}

} // namespace Vantrel
