/*
 * Fills the day cards: a card writes its date and creates a line for each checkup, bound into that
 * line's own container, and the line presents it and opens it when tapped.
 */
#include "dashboard/history/CheckupSummaries.h"

#include "core/locale/LocaleDateTimeFormatter.h"
#include "dashboard/history/IProfileDetailController.h"
#include "dashboard/profiles/IDetailedProfileListController.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "playerdata/recording/Checkup.h"

namespace Zorbel::Dashboard {

void CheckupSummary::Created() {
    Present(*checkup_);
    On(&CheckupSummary::clicked, [this] {
        // The list shows several children, so the current profile is read at the tap. Without a
        // list controller the detail controller must be bound, and it already knows its child.
        if (listController_)
            listController_->RequestSummaryScreen(checkup_->date, profileFacade_->CurrentProfile().Value());
        else
            detailController_->RequestSummaryScreen(checkup_->date);
    });
}
ZORBEL_QML_TYPE(CheckupSummary);

void DailyCheckupSummary::GenerateCheckups(const std::vector<Vantrel::Checkup>& checkups, QDate date) {
    brushingDate.Set(dateTimeFormatter_->GetDetailedDate(date.startOfDay()));
    for (const Vantrel::Checkup& checkup : checkups) {
        Instantiate("dashboard/history/CheckupLine.qml", brushingList(),
                    [&checkup](di::Container& line) { line.BindValue(checkup); });
    }
}
ZORBEL_QML_TYPE(DailyCheckupSummary);

} // namespace Zorbel::Dashboard
