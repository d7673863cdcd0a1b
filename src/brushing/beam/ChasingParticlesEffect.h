#pragma once

#include <QVector2D>
#include <functional>
#include <vector>

namespace Zorbel::Brushing {

/// One particle of a beam, in design pixels and seconds.
struct Particle {
    QVector2D position;
    QVector2D velocity;
    float startLifetime = 0;
    float remainingLifetime = 0;
    /// From 0 to 1, drawn at its birth: what makes it look unlike its neighbours.
    float quirk = 0;

    bool IsAlive() const { return remainingLifetime > 0; }
    float Age() const { return startLifetime - remainingLifetime; }
};

/// Flies a fixed number of particles, each turning from its own course towards the monster as it ages.
class ChasingParticlesEffect {
public:
    struct Tuning {
        /// The speed of an old particle.
        float beamAttractionTowardsMonster = 1500;
        float particleReachDistanceFromTarget = 50;
        int particlesCountNeededToEmitHit = 2;
    };
    using HitHandler = std::function<void(const Particle&)>;

    ChasingParticlesEffect(int capacity, Tuning tuning, HitHandler onHit);

    /// Takes the place of the oldest particle.
    void Emit(const Particle& particle);
    /// Follows the monster as it moves.
    void Aim(QVector2D monsterPosition) { monsterPosition_ = monsterPosition; }
    /// A new monster is next. Particles that are well on their way go on to where the old one was, and fade.
    void ChangeTarget();
    void UpdateParticles(float deltaTime);

    /// Living and dead; each keeps its index.
    const std::vector<Particle>& Particles() const { return particles_; }

private:
    void Fly(Particle& particle, float deltaTime);

    Tuning tuning_;
    HitHandler onHit_;
    std::vector<Particle> particles_;
    std::size_t oldest_ = 0;
    QVector2D monsterPosition_;
    QVector2D lastMonsterPosition_;
    float sinceTargetChange_ = std::numeric_limits<float>::infinity();
    int touchingMonsterParticleCount_ = 0;
};

} // namespace Zorbel::Brushing
