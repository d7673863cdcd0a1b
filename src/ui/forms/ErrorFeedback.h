#pragma once

#include "platform/engine/nodes/Node.h"

namespace Zorbel {

class ISoundManager;

/// Shakes itself, and all inside it, to say "not like that". Its place in a layout is left alone.
class ErrorFeedback : public engine::Node {
    Q_OBJECT

public:
    ErrorFeedback();

    /// A shake under way starts again from rest.
    void PlayError();
    /// Shakes unless `valid`, which it hands back.
    bool Require(bool valid) {
        if (!valid)
            PlayError();
        return valid;
    }

private:
    class Shift;

    void Advance(float deltaTime);

    Shift* shift_;
    float sinceStart_ = 0;
    int steps_ = 0;
    rx::Subscription shaking_;
    engine::MaybeInjected<ISoundManager> sounds_{this};
};

} // namespace Zorbel
