/*
 * Asks for an app review if at least one child brushes well or has enough stars, and then notes
 * the date. Stars are counted only for a child whose brushing did not already decide it.
 */
#include "dashboard/review/AppReview.h"

#include "core/progress/ProgressComputer.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "dashboard/checkup/CheckupRetrievers.h"
#include "foundation/logging/Logger.h"
#include "foundation/preferences/KeyValueStorage.h"
#include "platform/engine/time/Clock.h"
#include "playerdata/profiles/IProfileFacade.h"

namespace Zorbel::Dashboard {
namespace {

constexpr std::chrono::days kWeek{7};
constexpr float kGoodCoverage = 0.85f;
constexpr int kEnoughGoodBrushings = 3;
constexpr int kEnoughStars = 15;

} // namespace

void AppReviewScheduler::Initialize() {
    const auto isHappy = [this](const Vantrel::ProfilePtr& child) {
        return BrushesWell(*child) || HasEnoughStars(*child);
    };
    if (!std::ranges::any_of(profiles_.Profiles(), isHappy)) {
        logger_.LogDebug("Review", "Don't ask for review");
        return;
    }
    logger_.LogDebug("Review", "Ask for review");
    reviewer_.AskForReview();
    // Written once the request is made, whatever comes of it. The month comes first: 5 March 2024
    // is kept as "03/05/2024".
    storage_.SetString(LastReviewedKey, clock_.Now().date().toString("MM/dd/yyyy"));
}

bool AppReviewScheduler::BrushesWell(const Vantrel::IProfile& profile) const {
    const auto isGood = [](const Vantrel::Checkup& checkup) { return checkup.totalCoverage >= kGoodCoverage; };
    // Coverages of 0.9, 0.9, 0.86 and 0.4 within the week make three good brushings, which is just
    // enough.
    return std::ranges::count_if(checkups_.GetCheckupsFor(profile, kWeek), isGood) >= kEnoughGoodBrushings;
}

bool AppReviewScheduler::HasEnoughStars(const Vantrel::IProfile& profile) const {
    // A child added on another device may be here before their progress is.
    int stars = 0;
    // Only a value delivered during Subscribe counts; without one, or with a null progress, the
    // stars stay at 0. The reading is destroyed before `stars`, which its lambda writes to.
    const auto reading = progressRepository_.Observe(profile).Subscribe(
        [&](ReactiveGameProgress* progress) { stars = progress ? progressComputer_.ComputeTotalStars(*progress) : 0; });
    return stars >= kEnoughStars;
}

void AppReviewInstaller(di::Container& container) {
    CheckupInstaller(container);
    container.Bind<NoOpAppReviewer>().As<IAppReviewer>();
    container.Bind<AppReviewScheduler>();
}

} // namespace Zorbel::Dashboard
