#pragma once

#include "dashboard/shell/ScreenController.h"

namespace Zorbel::Dashboard {

/// The screen with one child's recent brushings.
class IProfileDetailController : public IParentalDashboardScreenController {
public:
    virtual Vantrel::ProfilePtr SelectedProfile() const = 0;
    virtual void RequestSummaryScreen(const QDateTime& brushingDate) = 0;
    virtual void RequestProfileEditionScreen() = 0;
};

} // namespace Zorbel::Dashboard
