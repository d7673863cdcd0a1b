/*
 * Fetches a profile's recent brushings, turns each into a checkup, and groups checkups by calendar
 * day. The retriever filters and sorts first, and the later steps keep its order, so the newest
 * brushing stays in front throughout.
 */
#include "dashboard/checkup/CheckupRetrievers.h"

#include "platform/di/Container.h"
#include "platform/engine/time/Clock.h"
#include "playerdata/brushings/IBrushingFacade.h"
#include "playerdata/recording/DateTimeComputer.h"

namespace Zorbel::Dashboard {

using Vantrel::Checkup;
using Vantrel::ProcessedBrushing;

namespace {

class CheckupRetriever final : public ICheckupRetriever {
public:
    CheckupRetriever(const BrushingRetriever& brushingRetriever, const Vantrel::ICheckupCalculator& checkupCalculator)
        : brushingRetriever_(brushingRetriever), checkupCalculator_(checkupCalculator) {}

    std::vector<Checkup> GetCheckupsFor(const Vantrel::IProfile& profile,
                                        std::chrono::milliseconds timeSpanFromNow) const override {
        std::vector<Checkup> checkups;
        // One checkup is made per brushing, in the same order; no brushings give an empty list.
        for (const ProcessedBrushing& brushing : brushingRetriever_.GetBrushingsForTimeSpan(profile, timeSpanFromNow))
            checkups.push_back(checkupCalculator_.Calculate(brushing));
        return checkups;
    }

private:
    const BrushingRetriever& brushingRetriever_;
    const Vantrel::ICheckupCalculator& checkupCalculator_;
};

} // namespace

std::vector<ProcessedBrushing> BrushingRetriever::GetBrushingsForTimeSpan(const Vantrel::IProfile& profile,
                                                                          std::chrono::milliseconds timeframe) const {
    // The clock is read once, so the query and the filter below measure the span from the same
    // instant.
    const QDateTime now = clock_.Now();
    // The negative offset turns the span into the earliest time to ask for.
    auto brushings = brushingFacade_.BrushingsForProfile(profile, now.addMSecs(-timeframe.count()));
    // The store counts in whole seconds.
    std::erase_if(brushings, [&](const ProcessedBrushing& brushing) {
        return !Vantrel::DateTimeComputer::IsTimeStampInTimeSpanFromDate(now, brushing.timestamp, timeframe);
    });
    // Newest first, which users of the list rely on. Being stable, the sort leaves brushings with
    // equal timestamps in the order the store gave them.
    std::ranges::stable_sort(brushings, std::greater{}, &ProcessedBrushing::timestamp);
    return brushings;
}

// Binds the whole chain: the checkup retriever takes the brushing retriever and the calculator by
// reference, so all three belong in one installation.
void CheckupInstaller(di::Container& container) {
    container.Bind<BrushingRetriever>();
    container.Bind<Vantrel::CheckupCalculator>().As<Vantrel::ICheckupCalculator>();
    container.Bind<CheckupRetriever>().As<ICheckupRetriever>();
}

// Days appear in the order in which they are first met, and checkups keep their order within a
// day. Two from Tuesday and then one from Monday give two groups, Tuesday's first.
std::vector<DailyCheckups> GroupByDay(const std::vector<Checkup>& checkups) {
    std::vector<DailyCheckups> days;
    for (const Checkup& checkup : checkups) {
        const QDate day = checkup.date.date();
        // The search covers every day so far, so a day's checkups end up together even when they
        // are not adjacent in the input.
        if (const auto known = std::ranges::find(days, day, &DailyCheckups::day); known != days.end())
            known->checkups.push_back(checkup);
        else
            days.push_back({day, {checkup}});
    }
    return days;
}

} // namespace Zorbel::Dashboard
