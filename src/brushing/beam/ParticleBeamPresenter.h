#pragma once

#include "brushing/beam/ChasingParticlesEffect.h"
#include "core/sound/SoundIdentifier.h"
#include "platform/engine/nodes/Node.h"

namespace engine {
class Random;
}

namespace Zorbel {
class ISoundManager;
}

namespace Zorbel::Brushing {

/// Shoots the beam that its container selects between two of its own points. A blueprint places it as `ParticleBeam`.
class ParticleBeamPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QPointF, from)
    ZORBEL_PROPERTY(QPointF, to)
    ZORBEL_PROPERTY(bool, active)
    ZORBEL_PROPERTY(bool, muted)
    ZORBEL_PROPERTY(QVariantMap, look)
    /// Its children show the particles, one each.
    ZORBEL_PROPERTY(QQuickItem*, sprites)

public:
    ParticleBeamPresenter();

    /// Call it before `to` moves on to another monster.
    void ChangeTarget() { effect_.ChangeTarget(); }

    /// A particle has burst on the monster.
    Q_SIGNAL void hit(QPointF position);

private:
    /// The numbers of a `look`; content/gear/README.md describes them.
    struct Style {
        float rate = 0;
        float spread = 0;
        float sway = 0;
        float spin = 0;
        float variety = 0;
        SoundIdentifier sound;
    };

    void Created() override;
    void Start() override;
    void OnDestroy() override { Hum({}); }
    void Wear(const QVariantMap& newLook);
    void Update(float deltaTime);
    void Emit();
    void Draw() const;
    /// Makes `sound`, or none, the one that loops.
    void Hum(const SoundIdentifier& sound);

    engine::Injected<ISoundManager> sounds_{this};
    engine::Injected<engine::Random> random_{this};
    ChasingParticlesEffect effect_;
    Style style_;
    SoundIdentifier looping_;
    float time_ = 0;
    float particlesDue_ = 0;
};

} // namespace Zorbel::Brushing
