/*
 * Fills in the step for users without a toothbrush: whether timed brushing is on offer, and the
 * application's name. The base class receives the analytics event of this step.
 */
#include "core/variants/Flavours.h"
#include "onboarding/flow/StepPresenter.h"

namespace Zorbel::Onboarding {

/// Says what can be played without one of our toothbrushes.
class NoToothbrushPresenter : public StepPresenter {
    Q_OBJECT
    ZORBEL_PROPERTY(bool, timedBrushing)
    ZORBEL_PROPERTY(QString, applicationName)

public:
    NoToothbrushPresenter() : StepPresenter(OnboardingAnalyticsEvent::ScreenEngagement_ContinueWithNoToothbrush) {}

private:
    void Created() override {
        // Both values are read once, on creation, so a toggle that changes later does not alter a
        // screen already open.
        timedBrushing.Set(timedBrushingToggle_->Enabled());
        applicationName.Set(flavours_->Flavour().applicationName);
    }

    engine::Injected<Vantrel::TimedBrushingToggle> timedBrushingToggle_{this};
    engine::Injected<GlobalFlavourProvider> flavours_{this};
};
ZORBEL_QML_TYPE(NoToothbrushPresenter);

} // namespace Zorbel::Onboarding

#include "NoToothbrushScreen.moc"
