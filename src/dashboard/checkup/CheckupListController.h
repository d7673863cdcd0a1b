#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "playerdata/recording/Checkup.h"

#include <vector>

namespace Zorbel::Dashboard {

/// Steps through a child's checkups. The first is the newest, so the next is an older one.
class ICheckupListController {
public:
    virtual ~ICheckupListController() = default;

    // Each gives the present value first.
    virtual rx::Observable<Vantrel::Checkup> CurrentCheckup() const = 0;
    virtual rx::Observable<bool> IsLast() const = 0;
    virtual rx::Observable<bool> IsFirst() const = 0;

    virtual void RequestNextBrushing() = 0;
    virtual void RequestPreviousBrushing() = 0;
};

/// Starts at the checkup of that instant, or else at the first. Without any checkup the current one is empty.
class CheckupListController final : public ICheckupListController {
public:
    CheckupListController(std::vector<Vantrel::Checkup> checkups, const QDateTime& currentBrushingDateTime);

    rx::Observable<Vantrel::Checkup> CurrentCheckup() const override;
    rx::Observable<bool> IsLast() const override;
    rx::Observable<bool> IsFirst() const override;
    void RequestNextBrushing() override { Step(1); }
    void RequestPreviousBrushing() override { Step(-1); }

private:
    void Step(int offset);
    int LastIndex() const { return static_cast<int>(checkups_.size()) - 1; }

    std::vector<Vantrel::Checkup> checkups_;
    rx::ReactiveProperty<int> currentBrushingIndex_;
};

} // namespace Zorbel::Dashboard
