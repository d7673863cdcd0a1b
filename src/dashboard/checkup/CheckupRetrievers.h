#pragma once

#include "playerdata/recording/Checkup.h"
#include "playerdata/recording/ProcessedBrushing.h"

#include <vector>

namespace di {
class Container;
}
namespace engine {
class Clock;
}
namespace Vantrel {
class IBrushingFacade;
class IProfile;
} // namespace Vantrel

namespace Zorbel::Dashboard {

/// How far back the day cards and the checkup browser look.
inline constexpr std::chrono::days kHistorySpan{30};

/// Chooses which of a child's stored brushings are shown.
class BrushingRetriever {
public:
    BrushingRetriever(const Vantrel::IBrushingFacade& brushingFacade, const engine::Clock& clock)
        : brushingFacade_(brushingFacade), clock_(clock) {}

    /// Those at most `timeframe` old, newest first. One dated in the future is always among them.
    std::vector<Vantrel::ProcessedBrushing> GetBrushingsForTimeSpan(const Vantrel::IProfile& profile,
                                                                    std::chrono::milliseconds timeframe) const;

private:
    const Vantrel::IBrushingFacade& brushingFacade_;
    const engine::Clock& clock_;
};

/// The checkups of a child's latest brushings.
class ICheckupRetriever {
public:
    virtual ~ICheckupRetriever() = default;
    /// Newest first.
    virtual std::vector<Vantrel::Checkup> GetCheckupsFor(const Vantrel::IProfile& profile,
                                                         std::chrono::milliseconds timeSpanFromNow) const = 0;
};

/// Binds the two retrievers and the calculator.
void CheckupInstaller(di::Container& container);

/// The checkups of one calendar day.
struct DailyCheckups {
    QDate day;
    std::vector<Vantrel::Checkup> checkups;
};

/// Each checkup belongs to the day of its own offset. The days keep the order of their first checkups.
std::vector<DailyCheckups> GroupByDay(const std::vector<Vantrel::Checkup>& checkups);

} // namespace Zorbel::Dashboard
