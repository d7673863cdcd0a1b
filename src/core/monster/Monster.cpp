/*
 * Carries a monster from creation to its own removal. Each change of state becomes an animator
 * trigger, and Death and Despawn also schedule destruction for the end of their clip. Alongside,
 * the monster follows the selected beam and keeps that beam's death effect loaded, ready for
 * `spawnDeathFX`.
 */
#include "core/monster/Monster.h"

#include "core/assets/AssetLoader.h"
#include "core/items/ItemSelectors.h"

namespace Zorbel {

ZORBEL_QML_TYPE(Monster);

Monster& Monster::Create(engine::Node& owner, const engine::BlueprintData& look, QQuickItem* parent) {
    // The cast to a reference throws `std::bad_cast` if the root of the rig is not a `Monster`.
    auto& monster = dynamic_cast<Monster&>(owner.Instantiate("core/monster/MonsterRig.qml", parent));
    monster.look.Set(look.fields);
    return monster;
}

rx::Duration Monster::FinalAnimDuration() const {
    // The longer clip covers either way out: with 1.5 and 0.8 seconds the answer is 1.5. Both
    // clips must exist, or the lookup throws.
    return rx::Seconds(std::max(AnimationClipLength("Death"), AnimationClipLength("Despawn")));
}

void Monster::Pause() {
    animator()->speed.Set(0);
}

void Monster::Resume() {
    animator()->speed.Set(1);
}

void Monster::spawnDeathFX() {
    if (!deathFx_)
        return;
    engine::Guard([this] {
        // Placed under the monster's own parent, so the position and scale copied below mean the
        // same there.
        engine::Node& effect = Instantiate("core/monster/DeathFx.qml", parentItem());
        effect.setProperty("look", deathFx_->fields);
        effect.setPosition(position());
        effect.setSize(size());
        effect.setScale(scale());
        effect.After(effect.property("seconds").toFloat(), [&effect] { effect.Destroy(); });
    });
}

void Monster::Created() {
    // A new beam drops the load still running for the previous one. Null results are filtered out,
    // so the last effect stays until another arrives.
    beamSelector_->SelectedBeam()
        .Where([](const IBeamDescriptor* beam) { return beam != nullptr; })
        .Select([this](const IBeamDescriptor* beam) { return loader_->LoadAsset(beam->DeathFxBlueprint()); })
        .Switch()
        .Where([](const engine::BlueprintData* effect) { return effect != nullptr; })
        .Subscribe(Life(), [this](const engine::BlueprintData* effect) { deathFx_ = effect; });
}

void Monster::Start() {
    currentState_.Subscribe(Life(), [this](State state) { Act(state); });
}

void Monster::Act(State state) {
    // Once Death or Despawn has begun, a late hit cannot interrupt it, nor can a second exit
    // schedule another destruction.
    if (leaving_)
        return;
    switch (state) {
    case State::Attack: return animator()->setTrigger("Attack");
    case State::Hit: return animator()->setTrigger("Hit");
    case State::Death: return PlayAnimationThenDestroy("Death");
    case State::Despawn: return PlayAnimationThenDestroy("Despawn");
    }
}

void Monster::PlayAnimationThenDestroy(const QString& animationName) {
    leaving_ = true;
    animator()->setTrigger(animationName);
    After(AnimationClipLength(animationName), [this] { Destroy(); });
}

// Returns the length of the first clip whose name contains `clipName` in any case, so "Death" also
// finds "big_death". The order of clips matters if several match.
float Monster::AnimationClipLength(const QString& clipName) const {
    auto clips = animator()->Clips();
    for (qsizetype index = 0; index < clips.count(&clips); ++index) {
        if (const engine::AnimatorState* clip = clips.at(&clips, index);
            clip->name().contains(clipName, Qt::CaseInsensitive))
            return clip->length();
    }
    throw std::logic_error("The monster has no clip for " + clipName.toStdString());
}

} // namespace Zorbel
