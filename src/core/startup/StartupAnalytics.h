/*
 * Records a request for either legal page before passing it on. The decorator has the same
 * interface as the controller that it wraps, so a caller need not know that it is there. As the
 * event is logged first, it stands even if opening the page fails.
 */
#pragma once

#include "core/analytics/AnalyticsEventLogger.h"
#include "core/legal/TermsOfUse.h"

namespace Zorbel {

DATA_ENUM(StartupAnalyticsEvent, Unknown = 0, ScreenEngagement_ArWarningValidation = 10,
          ScreenEngagement_OpenTermsOfUse = 20, ScreenEngagement_OpenPrivacyPolicies = 30);

using StartupAnalytics = IAnalyticsEventLogger<StartupAnalyticsEvent>;

class StartupTermsOfUseAndPrivacyPolicyDecorator final : public ITermsOfUseAndPrivacyPolicyController {
public:
    StartupTermsOfUseAndPrivacyPolicyDecorator(ITermsOfUseAndPrivacyPolicyController& controller,
                                               StartupAnalytics& analytics)
        : controller_(controller), analytics_(analytics) {}

    void OpenTermsOfUsePage() override {
        analytics_.LogEvent(StartupAnalyticsEvent::ScreenEngagement_OpenTermsOfUse);
        controller_.OpenTermsOfUsePage();
    }
    void OpenPrivacyPolicyPage() override {
        analytics_.LogEvent(StartupAnalyticsEvent::ScreenEngagement_OpenPrivacyPolicies);
        controller_.OpenPrivacyPolicyPage();
    }

private:
    // Neither object is owned here, so both must outlive the decorator.
    ITermsOfUseAndPrivacyPolicyController& controller_;
    StartupAnalytics& analytics_;
};

} // namespace Zorbel
