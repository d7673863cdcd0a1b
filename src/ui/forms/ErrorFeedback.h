#pragma once

#include "platform/engine/nodes/Node.h"

namespace Zorbel {

class ISoundManager;

/// Shakes itself, and all inside it, to say "not like that". Its place in a layout is left alone.
class ErrorFeedback : public engine::Node {
    Q_OBJECT
    /// The value breaks its rule: the blueprint shows the rule in red until the value is changed.
    ZORBEL_PROPERTY(bool, hasError)

public:
    ErrorFeedback();

    /// A shake under way starts again from rest.
    void PlayError();
    /// Unless `valid`, which it hands back, shakes and shows the rule. Every refused input says why through this.
    bool Require(bool valid) {
        hasError.Set(!valid);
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
