#pragma once

#include "platform/engine/nodes/Node.h"
#include "platform/rx/ReactiveProperty.h"

namespace Zorbel::Dashboard {

/// The stepper of a child's brushing time, in seconds. The bounds stop the buttons; they do not clamp the value.
class BrushDuration : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(int, durationDelta, 10)
    ZORBEL_PROPERTY(int, minDuration, 120)
    ZORBEL_PROPERTY(int, maxDuration, 300)
    ZORBEL_PROPERTY(QString, durationText)
    ZORBEL_PROPERTY(bool, canDecrease)
    ZORBEL_PROPERTY(bool, canIncrease)

public:
    const rx::ReadOnlyReactiveProperty<int>& Duration() const { return duration_; }
    void SetValue(int seconds) { duration_.Set(seconds); }

Q_SIGNALS:
    void minusClicked();
    void plusClicked();

private:
    void Created() override;

    rx::ReactiveProperty<int> duration_{0};
};

} // namespace Zorbel::Dashboard
