/*
 * Rebuilds the day cards of a child by grouping the retrieved checkups by day and letting a
 * routine create one card a frame.
 */
#include "dashboard/history/ProfileDetailGenerator.h"

#include "dashboard/checkup/CheckupRetrievers.h"
#include "dashboard/history/CheckupSummaries.h"

namespace Zorbel::Dashboard {

ZORBEL_QML_TYPE_AS(ProfileDetailGenerator, "ProfileDetailGeneratorBase");

void ProfileDetailGenerator::CreateDailyCheckupSummaries(const Vantrel::ProfilePtr& selectedProfile) {
    // Stops the old routine first, or it could add cards of the previous child after the old ones
    // are gone.
    checkupsCreationFiber_ = {};
    for (Node* card : std::exchange(cards_, {}))
        card->Destroy();

    std::vector<DailyCheckups> days;
    if (selectedProfile)
        days = GroupByDay(checkupRetriever_->GetCheckupsFor(*selectedProfile, kHistorySpan));
    empty.Set(days.empty());
    checkupsCreationFiber_ = engine::Run(Loop(), CreateCards(std::move(days)));
}

void ProfileDetailGenerator::Install(di::Container& container) {
    CheckupInstaller(container);
}

// Takes the days by value, because the routine keeps reading them in later frames, after its
// caller has returned.
engine::Routine ProfileDetailGenerator::CreateCards(std::vector<DailyCheckups> days) {
    // One a frame, so that a month of them does not hold the screen up.
    for (const DailyCheckups& day : days) {
        Node& card = Instantiate("dashboard/history/DayCard.qml", checkupSummaryList());
        cards_.push_back(&card);
        card.Find<DailyCheckupSummary>()->GenerateCheckups(day.checkups, day.day);
        co_await engine::NextFrame{};
    }
}

} // namespace Zorbel::Dashboard
