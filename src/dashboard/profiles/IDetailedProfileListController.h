#pragma once

#include "dashboard/shell/ScreenController.h"

namespace Zorbel::Dashboard {

/// The list that shows one child at a time, with their settings, toothbrush and brushings.
class IDetailedProfileListController : public IParentalDashboardScreenController {
public:
    /// Stores the two settings during the call and leaves the rest of the profile as it is. The stream sends them.
    virtual rx::Observable<> EditProfile(Vantrel::IProfile& profile, int brushingDuration, bool pauseToSpit) = 0;
    virtual void RequestBackToHome() = 0;
    virtual void RequestProfileCreationScreen() = 0;
    virtual void RequestBetaTestScreen() = 0;
    virtual void RequestToothbrushDetail(const Vantrel::ProfilePtr& profile) = 0;
    virtual void RequestDetailsScreen(const Vantrel::ProfilePtr& profile) = 0;
    virtual void RequestSummaryScreen(const QDateTime& brushingDate, const Vantrel::ProfilePtr& profile) = 0;
    virtual void RequestRemindersScreen() = 0;
};

/// Binds the controller, which starts a sync, behind its analytics decorator.
void DetailedProfileListControllerInstaller(di::Container& container);

} // namespace Zorbel::Dashboard
