/*
 * Keeps a list of checkups and a reactive index into it. The observables are all derived from that
 * index, so one step updates the checkup and both end flags.
 */
#include "dashboard/checkup/CheckupListController.h"

#include <algorithm>

namespace Zorbel::Dashboard {

using Vantrel::Checkup;

CheckupListController::CheckupListController(std::vector<Checkup> checkups, const QDateTime& currentBrushingDateTime)
    : checkups_(std::move(checkups)) {
    // An empty placeholder keeps index 0 valid and the clamp's upper bound from falling below its
    // lower one.
    if (checkups_.empty())
        checkups_.emplace_back();
    const auto chosen = std::ranges::find(checkups_, currentBrushingDateTime, &Checkup::date);
    if (chosen != checkups_.end())
        currentBrushingIndex_.Set(static_cast<int>(chosen - checkups_.begin()));
}

rx::Observable<Checkup> CheckupListController::CurrentCheckup() const {
    return currentBrushingIndex_.Select([this](int index) { return checkups_[index]; });
}

rx::Observable<bool> CheckupListController::IsLast() const {
    return currentBrushingIndex_.Select([this](int index) { return index == LastIndex(); });
}

rx::Observable<bool> CheckupListController::IsFirst() const {
    return currentBrushingIndex_.Select([](int index) { return index == 0; });
}

void CheckupListController::Step(int offset) {
    // Steps beyond either end stay put: with three checkups, index 2 plus 1 is still 2.
    currentBrushingIndex_.Set(std::clamp(currentBrushingIndex_.Value() + offset, 0, LastIndex()));
}

} // namespace Zorbel::Dashboard
