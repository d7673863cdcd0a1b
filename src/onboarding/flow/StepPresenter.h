#pragma once

#include "onboarding/flow/OnboardingAnalytics.h"
#include "platform/engine/nodes/Node.h"

namespace Zorbel::Onboarding {

class IStepController;

/// The base of the screens after the choice of toothbrush that need only a way on and a way back.
class StepPresenter : public engine::Node {
    Q_OBJECT

Q_SIGNALS:
    void nextClicked();
    void backClicked();

protected:
    /// `confirmation` is logged for the way on.
    explicit StepPresenter(OnboardingAnalyticsEvent confirmation);

    void Install(di::Container& container) override;

private:
    OnboardingAnalyticsEvent confirmation_;
    engine::Injected<IStepController> controller_;
};

} // namespace Zorbel::Onboarding
