#pragma once

#include "platform/host/Device.h"
#include "platform/rx/ReactiveProperty.h"

namespace Vantrel {

/// When the untouched screen goes dark: seconds, or one of the constants of `host::IScreenSleep`.
class IReactiveScreenSleep {
public:
    virtual ~IReactiveScreenSleep() = default;
    virtual rx::ReactiveProperty<int>& Timeout() = 0;
};

/// Passes the timeout on to the device, and gives it the default back at the end.
class VexoScreenSleep final : public IReactiveScreenSleep {
public:
    explicit VexoScreenSleep(host::IScreenSleep& screen, int defaultValue = host::IScreenSleep::kSystemSetting)
        : timeout_(defaultValue) {
        timeout_.Subscribe(lifetime_, [&screen](int timeout) { screen.SetSleepTimeout(timeout); });
        lifetime_.Add([&screen, defaultValue] { screen.SetSleepTimeout(defaultValue); });
    }

    rx::ReactiveProperty<int>& Timeout() override { return timeout_; }

private:
    rx::ReactiveProperty<int> timeout_;
    rx::Lifetime lifetime_;
};

} // namespace Vantrel
