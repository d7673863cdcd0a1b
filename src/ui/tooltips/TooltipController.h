#pragma once

#include "platform/di/Container.h"
#include "platform/rx/ReactiveProperty.h"

namespace Zorbel {

/// The id of the `rx::ReadOnlyReactiveProperty<bool>` with which a scene turns its tooltips on.
inline constexpr char kShowTooltips[] = "CommonUI.ShowTooltips";

/// A scene's sequence of first-use tooltips, numbered from 0.
class ITooltipController {
public:
    virtual ~ITooltipController() = default;

    virtual const rx::ReadOnlyReactiveProperty<bool>& ShowTooltips() const = 0;
    virtual const rx::ReadOnlyReactiveProperty<int>& CurrentTooltip() const = 0;
    virtual void NextTooltip() = 0;
};

/// Only ever moves forward.
class TooltipController final : public ITooltipController {
public:
    explicit TooltipController(di::Named<rx::ReadOnlyReactiveProperty<bool>, kShowTooltips> showTooltips)
        : showTooltips_(*showTooltips) {}

    const rx::ReadOnlyReactiveProperty<bool>& ShowTooltips() const override { return showTooltips_; }
    const rx::ReadOnlyReactiveProperty<int>& CurrentTooltip() const override { return currentTooltip_; }
    void NextTooltip() override { currentTooltip_.Set(currentTooltip_.Value() + 1); }

private:
    const rx::ReadOnlyReactiveProperty<bool>& showTooltips_;
    rx::ReactiveProperty<int> currentTooltip_{0};
};

} // namespace Zorbel
