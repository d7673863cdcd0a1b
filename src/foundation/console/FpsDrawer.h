#pragma once

#include "platform/engine/nodes/Node.h"

namespace Vantrel {

/// The smoothed frame time and rate, as a text. It stays empty outside development builds.
class FpsDrawer : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, text)

protected:
    void Created() override;

private:
    float deltaTime_ = 0;
};

} // namespace Vantrel
