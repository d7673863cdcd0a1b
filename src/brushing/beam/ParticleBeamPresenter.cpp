/*
 * On each late frame this turns the beam's two ends and its worn look into flying particles, and
 * the particles into sprites. An update goes in a fixed order: it picks the sound, aims the
 * effect, emits what is due, moves everything and then draws, so a new particle is moved and shown
 * in the frame of its birth. The sprites hold no state of their own, as each shows the particle of
 * the same index in the effect. Hits come back from the effect during the move and leave as a
 * signal.
 */
#include "brushing/beam/ParticleBeamPresenter.h"

#include "brushing/gear/GearLooks.h"
#include "core/sound/SoundManager.h"
#include "platform/engine/time/Random.h"

#include <QLineF>

namespace Zorbel::Brushing {
namespace {

/// As many as ParticleBeam.qml has sprites.
constexpr int kCapacity = 60;
constexpr float kLifetime = 1.8f;
constexpr float kLaunchSpeed = 800;
constexpr float kSwayRadiansPerSecond = 7;
constexpr float kGrowSeconds = 0.14f;
constexpr float kFadeSeconds = 0.2f;

} // namespace

ZORBEL_QML_TYPE(ParticleBeamPresenter);

ParticleBeamPresenter::ParticleBeamPresenter()
    : effect_(kCapacity, {.beamAttractionTowardsMonster = 1200}, [this](const Particle& particle) {
          // The burst is put at least halfway from the particle to the target: one that stops 50
          // pixels short bursts 0 to 25 pixels from `to`.
          const QPointF reached = particle.position.toPointF();
          Q_EMIT hit(reached + random_->Range(0.5f, 1.0f) * (to() - reached));
      }) {}

void ParticleBeamPresenter::Created() {
    BeamLook(Scope()).Subscribe(Life(), [this](const QVariantMap& newLook) { Wear(newLook); });
}

void ParticleBeamPresenter::Start() {
    EachLateFrame([this](float deltaTime) { Update(deltaTime); });
}

void ParticleBeamPresenter::Wear(const QVariantMap& newLook) {
    style_ = {.rate = newLook["rate"].toFloat(),
              .spread = newLook["spread"].toFloat(),
              .sway = newLook["sway"].toFloat(),
              .spin = newLook["spin"].toFloat(),
              .variety = newLook["variety"].toFloat(),
              .sound = newLook["sound"].toString()};
    look.Set(newLook);
}

void ParticleBeamPresenter::Update(float deltaTime) {
    const bool shooting = active() && isVisible();
    Hum(shooting && !muted() ? style_.sound : SoundIdentifier());
    time_ += deltaTime;
    effect_.Aim(QVector2D(to()));
    if (shooting) {
        // The fraction left over is carried to the next frame. At a rate of 40 and 60 frames a
        // second, 0.67 is due after one frame and 1.33 after two, which emits one and keeps 0.33.
        // `Emit` reads the count before it is lowered.
        for (particlesDue_ += style_.rate * deltaTime; particlesDue_ >= 1; --particlesDue_)
            Emit();
    }
    // Outside the condition, so that particles already in flight still land once the beam is off.
    effect_.UpdateParticles(deltaTime);
    Draw();
}

void ParticleBeamPresenter::Emit() {
    // `angle` and `fromPolar` both count degrees counterclockwise with y pointing down, so the
    // direction survives the round trip.
    const qreal degrees = QLineF(from(), to()).angle() + style_.sway * std::sin(time_ * kSwayRadiansPerSecond) +
                          random_->Range(-style_.spread, style_.spread);
    const QVector2D velocity(QLineF::fromPolar(kLaunchSpeed, degrees).p2());
    // Those of one frame start as far apart as if each had left at its own moment.
    const float headStart = (particlesDue_ - 1) / style_.rate;
    effect_.Emit({.position = QVector2D(from()) + velocity * headStart,
                  .velocity = velocity,
                  .startLifetime = kLifetime,
                  .remainingLifetime = kLifetime,
                  .quirk = random_->Range(0.0f, 1.0f)});
}

void ParticleBeamPresenter::Draw() const {
    auto particle = effect_.Particles().begin();
    for (QQuickItem* sprite : sprites()->childItems().first(kCapacity)) {
        sprite->setVisible(particle->IsAlive());
        if (particle->IsAlive()) {
            // A particle is born at 0.3 of its size, is full grown after about 0.1 seconds and
            // shrinks over its last 0.2 seconds.
            const float presence =
                std::min({1.0f, 0.3f + particle->Age() / kGrowSeconds, particle->remainingLifetime / kFadeSeconds});
            const float heading = qRadiansToDegrees(std::atan2(particle->velocity.y(), particle->velocity.x()));
            sprite->setPosition(particle->position.toPointF() - sprite->boundingRect().center());
            sprite->setScale(presence * (1 - style_.variety * particle->quirk));
            // Without spin the sprite points along its flight. With it, the quirk sets direction
            // and speed: at a spin of 360, a quirk of 1 turns 180 degrees a second and a quirk of
            // 0 as fast the other way.
            sprite->setRotation(style_.spin == 0 ? heading : style_.spin * particle->Age() * (particle->quirk - 0.5f));
        }
        ++particle;
    }
}

void ParticleBeamPresenter::Hum(const SoundIdentifier& sound) {
    // `Update` calls this in every frame, and without this return the loop would start over each
    // time.
    if (sound == looping_)
        return;
    if (looping_.IsSet())
        sounds_->Stop(looping_);
    looping_ = sound;
    if (looping_.IsSet())
        sounds_->Play(looping_, true);
}

} // namespace Zorbel::Brushing
