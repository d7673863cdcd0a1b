#pragma once

#include "backend/transport/account/InjectionID.h"
#include "platform/di/Container.h"
#include "platform/rx/ReactiveProperty.h"

namespace Zorbel {
class IGameplaySequenceRunner;
}

namespace Zorbel::Brushing {

/// The break in which the child goes to spit.
class ISpitController {
public:
    virtual ~ISpitController() = default;
    virtual const rx::ReadOnlyReactiveProperty<bool>& SpitPaused() const = 0;
    virtual void Unpause() = 0;
};

/// Breaks once, just past the middle of the brushing, for a profile that asks for it.
class SpitController final : public ISpitController {
public:
    SpitController(const IGameplaySequenceRunner& runner,
                   di::Named<bool, Vantrel::Webservices::InjectionID::kPauseToSpit> pauseToSpit);

    const rx::ReadOnlyReactiveProperty<bool>& SpitPaused() const override { return spitPaused_; }
    void Unpause() override { spitPaused_.Set(false); }

private:
    rx::ReactiveProperty<bool> spitPaused_{false};
    rx::Lifetime life_;
};

} // namespace Zorbel::Brushing
