/*
 * Turns the zones that a gameplay sequence prescribes into jaw poses, which it looks up in a table
 * loaded from the program's resources.
 */
#include "brushing/jaw/JawController.h"

#include "core/timing/GameplaySequence.h"
#include "foundation/tables/TableFile.h"
#include "platform/di/Container.h"

namespace Zorbel::Brushing {
namespace {

class BrushingJawController final : public IJawController {
public:
    explicit BrushingJawController(const IGameplaySequenceRunner& runner) : runner_(runner) {}

    rx::Observable<JawAnimationParameters> JawPosition() const override {
        // The zones are subscribed to at the start notification, not when the jaw subscribes. The
        // lookup uses this object's table, so the controller has to outlive its subscribers.
        return runner_.StartNotification().SelectMany(runner_.Zone()).Select([this](Vantrel::MouthZone16 zone) {
            return poses_[zone];
        });
    }

private:
    const IGameplaySequenceRunner& runner_;
    JawAnimationMap poses_ = LoadJawAnimationMap();
};

} // namespace

// Each sum stops at the ends of its range: an orientation of 0.75 moved by 0.5 gives 1. The tilt
// passes unchanged.
JawAnimationParameters JawAnimationParameters::operator+(QPointF offset) const {
    return {std::clamp(orientation + static_cast<float>(offset.x()), -1.0f, 1.0f),
            std::clamp(opening + static_cast<float>(offset.y()), -1.0f, 1.0f), tilt};
}

JawAnimationMap LoadJawAnimationMap() {
    return Vantrel::LoadTable<JawAnimationMap>(":/brushing/jaw/poses.json");
}

void JawInstaller(di::Container& container) {
    container.Bind<BrushingJawController>().As<IJawController>();
}

} // namespace Zorbel::Brushing
