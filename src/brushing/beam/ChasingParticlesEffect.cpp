#include "brushing/beam/ChasingParticlesEffect.h"

#include <cmath>
#include <numbers>

namespace Zorbel::Brushing {
namespace {

/// A particle no older than this changes to a new target; one with no more than this left is not hurried.
constexpr float kGraceSeconds = 0.2f;
constexpr float kStrayAgeing = 3;
/// Steering is applied to its own result, so its strength is given for a frame of this length.
constexpr float kSteeringFrame = 1.0f / 60;

/// Turns along the shorter arc, and changes length evenly.
QVector2D Slerp(QVector2D from, QVector2D to, float rate) {
    const float start = std::atan2(from.y(), from.x());
    const float turn = std::remainder(std::atan2(to.y(), to.x()) - start, 2 * std::numbers::pi_v<float>);
    const float angle = start + turn * rate;
    return QVector2D(std::cos(angle), std::sin(angle)) * std::lerp(from.length(), to.length(), rate);
}

} // namespace

ChasingParticlesEffect::ChasingParticlesEffect(int capacity, Tuning tuning, HitHandler onHit)
    : tuning_(tuning), onHit_(std::move(onHit)), particles_(capacity) {}

void ChasingParticlesEffect::Emit(const Particle& particle) {
    particles_[oldest_] = particle;
    oldest_ = (oldest_ + 1) % particles_.size();
}

void ChasingParticlesEffect::ChangeTarget() {
    lastMonsterPosition_ = monsterPosition_;
    sinceTargetChange_ = 0;
}

void ChasingParticlesEffect::UpdateParticles(float deltaTime) {
    for (Particle& particle : particles_) {
        if (particle.IsAlive())
            Fly(particle, deltaTime);
    }
    sinceTargetChange_ += deltaTime;
}

void ChasingParticlesEffect::Fly(Particle& particle, float deltaTime) {
    // Half a frame's slack, for the rounding in a particle born in the very frame of the change.
    const bool targetsMonster = particle.Age() <= std::max(sinceTargetChange_ + deltaTime / 2, kGraceSeconds);
    if (!targetsMonster && particle.remainingLifetime > kGraceSeconds)
        particle.remainingLifetime -= kStrayAgeing * deltaTime;
    particle.remainingLifetime -= deltaTime;

    const QVector2D toTarget = (targetsMonster ? monsterPosition_ : lastMonsterPosition_) - particle.position;
    const float freshness = std::clamp(particle.remainingLifetime / particle.startLifetime, 0.0f, 1.0f);
    particle.velocity = Slerp(toTarget.normalized() * tuning_.beamAttractionTowardsMonster, particle.velocity,
                              std::pow(freshness, deltaTime / kSteeringFrame));

    // In a long frame it would otherwise jump over its target.
    const QVector2D stride = particle.velocity * deltaTime;
    if (toTarget.length() >= std::max(tuning_.particleReachDistanceFromTarget, stride.length())) {
        particle.position += stride;
        return;
    }
    if (targetsMonster && ++touchingMonsterParticleCount_ == tuning_.particlesCountNeededToEmitHit) {
        touchingMonsterParticleCount_ = 0;
        onHit_(particle);
    }
    particle.remainingLifetime = 0;
}

} // namespace Zorbel::Brushing
