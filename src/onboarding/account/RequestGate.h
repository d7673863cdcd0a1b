#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/operators/Sources.h"

#include <memory>

namespace Zorbel::Onboarding {

/// Tells a form whether it may send a request, and sees to it that no failure leaves it waiting.
class RequestGate {
public:
    const rx::ReadOnlyReactiveProperty<bool>& CanRequest() const { return canRequest_; }
    void Open() { canRequest_.Set(true); }
    void Close() { canRequest_.Set(false); }

    /// On a failure of any kind it opens the gate, calls `onFailure` and completes. Success leaves the gate as it is;
    /// a request that ends without an answer, having told the family why, opens it too.
    rx::Observable<> Guard(const rx::Observable<>& request, std::function<void(const rx::Error&)> onFailure) {
        return rx::Defer([=, this] {
            const auto answered = std::make_shared<bool>(false);
            return request.Do([answered] { *answered = true; })
                .DoOnCompleted([this, answered] {
                    if (!*answered)
                        Open();
                })
                .Catch<rx::Error>([this, onFailure](const rx::Error& error) {
                    Open();
                    onFailure(error);
                    return rx::Empty<rx::Unit>();
                });
        });
    }

private:
    rx::ReactiveProperty<bool> canRequest_{true};
};

} // namespace Zorbel::Onboarding
